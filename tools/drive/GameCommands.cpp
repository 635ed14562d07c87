// What needs the game's own classes: its panels and its save.
#include <charconv>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/Scene.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"

namespace qm::drive {
namespace {

// The last of the stack, or an empty name when no panel is open.
std::string TopPanel() {
    const std::vector<std::string> panels = OpenPanels();
    return panels.empty() ? std::string() : panels.back();
}

/// Keys and list indices joined by ".".
const Data& Follow(const Data& root, std::string_view path) {
    const Data* node = &root;
    for (const std::string_view step : Split(path, '.')) {
        if (node->IsList()) {
            size_t index = 0;
            const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step has to be an index inside the list: "1x" leaves a character over and
            // "-1" does not parse as unsigned, so both fail.
            if (error != std::errc() || end != step.data() + step.size() || index >= node->Items().size())
                Fail("the save has no element {} at '{}'", step, path);
            node = &node->Items()[index];
        } else if (const Data* next = node->Find(step)) {
            node = next;
        } else {
            Fail("the save has nothing at '{}'", path);
        }
    }
    return *node;
}

const Command kGiven(
    "given", "JSON",
    [](Driver&, Arguments& in) {
        // The script's JSON is laid over the default save, so it need only name what differs. The
        // result goes through SaveData and back out to the file, and the save in memory is reset
        // only after the file is written.
        Data save = Data::From(SaveData::GetDefaultSaveData());
        save.Merge(Data::FromJson(in.Raw(), "given"));
        const std::optional<SaveData> merged = IOHelper::DeserializeObject<SaveData>(save.ToJson());
        if (!merged) Fail("a save cannot be null");
        IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
        IOHelper::SetData(GameDefines::SAVEDATA_FILENAME(), *merged);
        SaveData::Reset();
    },
    Command::When::BeforeStart);

const Command kUntilPanel("until panel", "NAME", [](Driver& driver, Arguments& in) {
    const std::string name = in.Rest();
    // Both functions ask for the top panel anew, so the message names the one that is open when
    // the time runs out.
    driver.PassUntil([&] { return TopPanel() == name; },
                     [&] { return Format("the top panel is still '{}'", TopPanel()); });
});

/// As a menu button would: the panel of that type, over those that are open.
const Command kPush("push", "PANEL", [](Driver& driver, Arguments& in) {
    UIManager::Instance().PushPanel(in.Choice<UIPanelType>("panel"));
    // One frame, so that the new panel has run before the script's next line.
    driver.Step();
});

/// Without a name, that no panel is open.
const Command kExpectPanel("expect panel", "[NAME]", [](Driver&, Arguments& in) {
    // Rest fails when nothing is left, hence the test for an empty argument first.
    const std::string name = in.IsEmpty() ? std::string() : in.Rest();
    if (TopPanel() != name) Fail("the top panel is '{}'", TopPanel());
});

const Command kSave("save", "",
                    [](Driver& driver, Arguments&) { driver.Print(IOHelper::SerializeObject(SaveData::Instance())); });

const Command kExpectSave("expect save", "PATH JSON", [](Driver&, Arguments& in) {
    const std::string path = in.Word();
    // The wanted value is parsed and written out again, so the script's spacing makes no
    // difference to the comparison of texts. Raw keeps the double quotes that a JSON string needs.
    const std::string wanted = Data::FromJson(in.Raw(), "expect").ToJson();
    // The tree made by Data::From lives only to the end of this statement, which is long enough
    // because ToJson is called within it.
    const std::string found = Follow(Data::From(SaveData::Instance()), path).ToJson();
    if (found != wanted) Fail("the save holds {} at '{}'", found, path);
});

/// How many elements the list at PATH holds, or how many keys the map there has: that nothing was added to it.
const Command kExpectCount("expect count", "PATH COUNT", [](Driver&, Arguments& in) {
    const std::string path = in.Word();
    const auto wanted = static_cast<size_t>(in.Number());
    // Kept in a variable, since Follow returns a reference into it that is used further down.
    const Data save = Data::From(SaveData::Instance());
    const Data& found = Follow(save, path);
    if (!found.IsList() && !found.IsMap()) Fail("the save holds neither a list nor a map at '{}'", path);
    const size_t count = found.IsList() ? found.Items().size() : found.Entries().size();
    if (count != wanted) Fail("the save holds {} elements at '{}'", count, path);
});

}  // namespace

// A scene without a UIManager gives the same empty list as one with no panel open.
std::vector<std::string> OpenPanels() {
    const Ref<UIManager> panels = Scene::FindComponent<UIManager>();
    return panels ? panels->StackNames() : std::vector<std::string>();
}

}  // namespace qm::drive
