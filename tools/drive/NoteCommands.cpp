// Numbers that a script notes on its way, so that it can assert what a battle's settlement added to the save however
// the battle went: the balance before it, plus the amount that the result screen showed.
#include <charconv>
#include <map>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Data.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/data/SaveData.h"

namespace qm::drive {
namespace {

// Built on the first call and kept until the process ends, so the notes outlive the command that
// made them. Both note commands write here and "expect sum" reads; noting a key again replaces its
// number.
std::map<std::string, long long>& Notes() {
    static std::map<std::string, long long> notes;
    return notes;
}

// The whole trimmed text must be digits with at most a leading minus: from_chars stops at the
// comma of "1,250" and takes no "+", so both fail, as do an empty text and a number too large for
// long long.
long long WholeNumber(std::string_view text, std::string_view where) {
    const std::string_view digits = Trim(text);
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        Fail("'{}' at '{}' is no whole number", text, where);
    return number;
}

/// Keys and list indices joined by ".".
long long SaveNumber(std::string_view path) {
    // Reads the save object in memory, not a file. The tree must stay in this local, because node
    // points into it during the walk.
    const Data save = Data::From(SaveData::Instance());
    const Data* node = &save;
    for (const std::string_view step : Split(path, '.')) {
        if (node->IsList()) {
            const long long index = WholeNumber(step, path);
            if (index < 0 || index >= static_cast<long long>(node->Items().size()))
                Fail("the save has no element {} at '{}'", step, path);
            node = &node->Items()[static_cast<std::size_t>(index)];
        } else if (const Data* next = node->Find(step)) {
            node = next;
        } else {
            Fail("the save has nothing at '{}'", path);
        }
    }
    if (!node->IsScalar()) Fail("the save holds no number at '{}'", path);
    return WholeNumber(node->Text(), path);
}

long long ShownNumber(std::string_view name) {
    for (const Ref<Object>& object : FindVisible(name)) {
        // The first live, visible text decides, even if it holds no number; later texts and
        // matches are not tried.
        for (const Ref<Text>& text : object->GetAllBelow<Text>())
            if (text->IsLive() && Ui::IsVisible(text->Owner())) return WholeNumber(text->GetText(), name);
    }
    Fail("'{}' shows no text", name);
}

const Command kNoteSave("note save", "KEY PATH", [](Driver&, Arguments& in) {
    const std::string key = in.Word();
    Notes()[key] = SaveNumber(in.Rest());
});

const Command kNoteText("note text", "KEY NAME", [](Driver&, Arguments& in) {
    const std::string key = in.Word();
    Notes()[key] = ShownNumber(in.Rest());
});

const Command kExpectSum("expect sum", "PATH KEY...", [](Driver&, Arguments& in) {
    const std::string path = in.Word();
    long long sum = 0;
    std::vector<std::string> parts;
    while (!in.IsEmpty()) {
        const std::string key = in.Word();
        const auto noted = Notes().find(key);
        if (noted == Notes().end()) Fail("nothing was noted as '{}'", key);
        // A key that is given twice counts twice, and with no key at all the save must hold 0.
        sum += noted->second;
        parts.push_back(Format("{} {}", key, noted->second));
    }
    const long long found = SaveNumber(path);
    // With before noted as 100 and won as 25, a save that holds 130 fails with "not 125 (before
    // 100 + won 25)".
    if (found != sum) Fail("the save holds {} at '{}', not {} ({})", found, path, sum, Join(parts, " + "));
});

}  // namespace
}  // namespace qm::drive
