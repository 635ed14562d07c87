// Time, and what the platform does to the game.
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Ports.h"
#include "engine/scene/Scene.h"

namespace qm::drive {
namespace {

enum class Switch { On, Off };

const Command kWait("wait", "SECONDS", [](Driver& driver, Arguments& in) { driver.Pass(in.Seconds()); });

const Command kUntilScene("until scene", "NAME", [](Driver& driver, Arguments& in) {
    const std::string name = in.Rest();
    // Both functions ask for the scene's name when they are called, so the message tells the scene
    // at that moment, not the one at the start of the wait.
    driver.PassUntil([&] { return Scene::Name() == name; }, [] { return Format("the scene is '{}'", Scene::Name()); });
});

const Command kPause("pause", "", [](Driver& driver, Arguments&) { driver.SetFocus(false); });
const Command kResume("resume", "", [](Driver& driver, Arguments&) { driver.SetFocus(true); });

const Command kNetwork("network", "on|off", [](Driver& driver, Arguments& in) {
    const bool on = in.Choice<Switch>("state") == Switch::On;
    // Replaces the whole network port, so the chosen state holds until another command or the game
    // sets a new one.
    Ports::Current().network =
        std::make_unique<FixedNetwork>(on ? Reachability::LocalNetwork : Reachability::NotReachable);
    driver.Step();
});

const Command kClock("clock", "+SECONDS", [](Driver&, Arguments& in) {
    constexpr float kCentury = 3.2e9f;
    const std::string word = in.Word();
    const std::optional<double> seconds = ParseNumber<double>(word);  // a float would lose seconds within a year
    // Written as a negated "<" so that a value that is not a number, for which any such comparison
    // is false, is refused too. The bound holds for both signs and is about 101 years: 3.2e9 /
    // 31,557,600.
    if (!seconds || !(std::abs(*seconds) < kCentury)) Fail("'{}' is no number of seconds", word);
    WallClock::Advance(*seconds);
});

}  // namespace
}  // namespace qm::drive
