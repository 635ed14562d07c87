// What a script can see, measure and assert.
#include <sys/resource.h>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace qm::drive {
namespace {

// Keeps only the texts that are live and whose owner can be seen, which is what the commands below
// mean by a text that is shown.
std::vector<Ref<Text>> VisibleTexts(Object& root) {
    std::vector<Ref<Text>> texts = root.GetAllBelow<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) { return !text->IsLive() || !Ui::IsVisible(text->Owner()); });
    return texts;
}

// Writes a line break as a backslash and an "n", so that each text takes one line of output. The
// text checks compare this form, so a script spells a break the same way.
std::string OneLine(const Text& text) { return ReplaceAll(text.GetText(), "\n", "\\n"); }

// Takes the times by value, because sorting must not disturb the caller's order.
Data Summary(std::vector<float> times) {
    std::ranges::sort(times);
    const auto rank = [&](float share) {
        // Picks the nearest rank, a time that was really measured, with no interpolation. Of 200
        // sorted times the median is at index 99, p99 at 197 and the maximum at 199. A single time
        // serves for all three, and with none each is 0, which also avoids an index of -1.
        const float time = times.empty() ? 0 : times[CeilToInt(share * static_cast<float>(times.size())) - 1];
        return Data(Data::Kind::Literal, Format("{:.3f}", time));
    };
    Data summary;
    summary.Set("median", rank(0.5f));
    summary.Set("p99", rank(0.99f));
    summary.Set("max", rank(1));
    return summary;
}

int CountObjects() {
    int count = -1;  // not the hidden top
    World::Current().Top().ForEach(Search::IncludeInactive, [&](const Object&) { ++count; });
    return count;
}

// The highest use since the process began, so it never falls between two calls. Linux counts
// ru_maxrss in kilobytes: 204800 gives 200.
int PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

const Command kUi("ui", "", [](Driver& driver, Arguments&) {
    driver.Print("scene " + Scene::Name());
    // With no panel open the join is empty, and Trim removes the space that would be left after
    // "panels".
    driver.Print(Trim("panels " + Join(OpenPanels(), " ")));
    for (const Ref<Object>& button : FindButtons()) driver.Print("button " + button->Path());
    for (const Ref<Text>& text : VisibleTexts(World::Current().Top())) {
        if (!text->GetText().empty()) driver.Print(Format("text {}: {}", text->Owner().Path(), OneLine(*text)));
    }
});

const Command kStats("stats", "", [](Driver& driver, Arguments&) {
    // PlayScript sets the driver's measures flag for each command by whether a line "stats" may
    // still follow, so that spelling ties the two together.
    const FrameTimes times = driver.TakeFrameTimes();
    Data stats;
    stats.Set("frames", Data::From(static_cast<int>(times.logic.size())));
    stats.Set("logic_ms", Summary(times.logic));
    stats.Set("frame_ms", Summary(times.whole));
    const DrawStats drawn = SystemOf<Renderer>().Stats();
    stats.Set("triangles", Data::From(drawn.triangles));
    stats.Set("draws", Data::From(drawn.drawCalls));
    stats.Set("objects", Data::From(CountObjects()));
    stats.Set("peak_rss_mb", Data::From(PeakMegabytes()));
    driver.Print(stats.ToJson());
});

const Command kShot("shot", "FILE.png",
                    [](Driver&, Arguments& in) { Files::Write(in.Rest(), SystemOf<Renderer>().Screenshot().ToPng()); });

const Command kExpectScene("expect scene", "NAME", [](Driver&, Arguments& in) {
    if (Scene::Name() != in.Rest()) Fail("the scene is '{}'", Scene::Name());
});

// Inactive matches are looked up too but add nothing, as their texts are filtered by visibility. A
// text below two nested matches is listed twice.
std::vector<std::string> TextsShown(std::string_view name) {
    std::vector<std::string> shown;
    for (const Ref<Object>& object : FindNamed(name)) {
        for (const Ref<Text>& text : VisibleTexts(*object)) shown.push_back(OneLine(*text));
    }
    return shown;
}

/// A wanted text that ends in "*" stands for every text that begins with what comes before it.
bool ShowsText(std::string_view name, std::string_view wanted) {
    // "Gold*" accepts "Gold 250" and "Gold" itself. A lone "*" accepts whatever is shown, even an
    // empty text, but still needs one text to be there.
    const bool isPrefix = wanted.ends_with('*');
    if (isPrefix) wanted.remove_suffix(1);
    return std::ranges::any_of(TextsShown(name), [&](std::string_view shown) {
        return isPrefix ? shown.starts_with(wanted) : shown == wanted;
    });
}

std::string DescribeTexts(std::string_view name) {
    const std::vector<std::string> shown = TextsShown(name);
    return shown.empty() ? Format("'{}' shows no text", name) : Format("it shows '{}'", Join(shown, "', '"));
}

const Command kExpectText("expect text", "NAME TEXT", [](Driver&, Arguments& in) {
    const std::string name = in.Word();
    const std::string wanted = in.Rest();
    // The description goes in as an argument, not as the format, since a text on the screen may
    // contain braces.
    if (!ShowsText(name, wanted)) Fail("{}", DescribeTexts(name));
});

const Command kUntilText("until text", "NAME TEXT", [](Driver& driver, Arguments& in) {
    const std::string name = in.Word();
    const std::string wanted = in.Rest();
    constexpr std::chrono::milliseconds kLeastFrame(1);  // 120 s of frames are at least 6 s for the game's workers
    driver.PassUntil([&] { return ShowsText(name, wanted); }, [&] { return DescribeTexts(name); }, kLeastFrame);
});

const Command kExpectVisible("expect visible", "NAME", [](Driver&, Arguments& in) {
    // A name that matches nothing fails here as well, with the same message.
    if (FindVisible(in.Rest()).empty()) Fail("it cannot be seen");
});

const Command kExpectHidden("expect hidden", "NAME", [](Driver&, Arguments& in) {
    const std::vector<Ref<Object>> visible = FindVisible(in.Rest());
    // A name that matches nothing passes as hidden, so a misspelt one goes unnoticed.
    if (!visible.empty()) Fail("'{}' can be seen", visible.front()->Path());
});

// Whatever the language: a text that does not fit its rectangle, even shrunk as far as it may, is cut off.
const Command kExpectFits("expect fits", "", [](Driver&, Arguments&) {
    std::vector<std::string> clipped;
    for (const Ref<Text>& text : VisibleTexts(World::Current().Top())) {
        // Gathers every clipped text before failing, so that one run reports them all. Empty texts
        // are left out.
        if (!text->GetText().empty() && !text->Layout()->fits)
            clipped.push_back(Format("{}: {}", text->Owner().Path(), OneLine(*text)));
    }
    if (!clipped.empty()) Fail("{} text(s) do not fit: {}", clipped.size(), Join(clipped, "; "));
});

}  // namespace
}  // namespace qm::drive
