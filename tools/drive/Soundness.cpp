/*
 * Judges the state of the game during random play in two ways. CheckBalances turns the save into a
 * tree of Data and walks it for negative numbers. ProgressNow sorts the present moment into a way
 * on, a wait or a standstill, and DeadEndWatch::Frame turns those answers into streaks of frames
 * that must stay under a limit. The counts live in the watch between calls, so Frame has to run
 * once for each frame played.
 */
#include "drive/Soundness.h"

#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/controls/Controls.h"
#include "engine/platform/Ports.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"

namespace qm::drive {
namespace {

/// The only numbers of the save that may go below zero: losses in a row, the tattoo of a gun that has none, and the
/// place on the leaderboard, which goes to 0 and below past the board's top power.
const std::set<std::string_view> kSigned{"StreakCount", "TattoID", "NowRank"};

void CheckNumbers(const Data& node, const std::string& path) {
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            // A key in kSigned exempts everything below it too, at whatever depth it stands,
            // because the walk does not go into its value.
            if (!kSigned.contains(key)) CheckNumbers(value, path.empty() ? key : path + "." + key);
        }
    } else if (node.IsList()) {
        for (size_t i = 0; i < node.Items().size(); ++i) CheckNumbers(node.Items()[i], Format("{}.{}", path, i));
    } else if (node.GetKind() == Data::Kind::Literal) {
        // A literal that does not parse as a number passes.
        const std::optional<double> number = ParseNumber<double>(node.Text());
        if (number && *number < 0) Fail("the save holds {} at '{}', below zero", node.Text(), path);
    }
}

bool IsLoading() {
    const std::string& scene = Scene::Name();
    // A scene without a name counts as loading, so it falls under the longer limit.
    return scene.empty() || scene == "Start" || scene == "LoadingScene";
}

bool IsBattleRunning() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && GameManager::Instance().IsStart && !battle->IsGameFinished;
}

bool IsOffline() { return Ports::Current().network->GetReachability() == Reachability::NotReachable; }

std::string Situation() {
    const char* going = IsLoading() ? ", and the scene loads" : IsBattleRunning() ? ", and the battle runs" : "";
    return Format("in scene '{}' with panels '{}' nothing can be pressed and the player is not in control{}",
                  Scene::Name(), Join(OpenPanels(), " "), going);
}

}  // namespace

void CheckBalances() { CheckNumbers(Data::From(SaveData::Instance()), ""); }

// The first test that matches decides. Control comes before loading, and loading before the
// buttons, so a button found while a scene loads is no way on.
Progress ProgressNow() {
    // Without the focus or the network the game waits for what only the world outside can give back.
    if (!App::Current().hasFocus || IsOffline()) return Progress::WayOn;
    if (Controls::IsPlayerInControl()) return Progress::WayOn;
    if (IsLoading()) return Progress::Waiting;
    if (!FindButtons().empty()) return Progress::WayOn;
    return IsBattleRunning() ? Progress::Waiting : Progress::Standstill;
}

void DeadEndWatch::Frame() {
    ++frames;
    if (Controls::IsPlayerInControl()) ++framesInControl;
    scenes.insert(Scene::Name());
    for (std::string& panel : OpenPanels()) panels.insert(std::move(panel));
    const Progress progress = ProgressNow();
    // A wait ends the standstill streak, but both add to framesWaiting: 300 frames of loading and
    // then 100 of standstill give 100 and 400. Play that swings between the two therefore still
    // meets the longer limit.
    framesStill = progress == Progress::Standstill ? framesStill + 1 : 0;
    framesWaiting = progress == Progress::WayOn ? 0 : framesWaiting + 1;
    // The maxima are raised before the limits are tested, so Summary includes the streak that
    // fails.
    mostFramesStill = std::max(mostFramesStill, framesStill);
    mostFramesWaiting = std::max(mostFramesWaiting, framesWaiting);
    const auto lasted = [](int count, float seconds) {
        return static_cast<float>(count) * Time::kFixedStep >= seconds;
    };
    if (lasted(framesStill, kLongestStandstill)) Fail("no way on for {} s: {}", kLongestStandstill, Situation());
    if (lasted(framesWaiting, kLongestWait)) Fail("no way on for {} s: {}", kLongestWait, Situation());
}

std::string DeadEndWatch::Summary() const {
    const auto seconds = [](int count) { return static_cast<float>(count) * Time::kFixedStep; };
    return Format(
        "{:.0f} s, {:.0f} s in control, at most {:.1f} s without a way on and {:.1f} s waiting for one; scenes {}; "
        "panels {}",
        seconds(frames), seconds(framesInControl), seconds(mostFramesStill), seconds(mostFramesWaiting),
        Join({scenes.begin(), scenes.end()}, " "), Join({panels.begin(), panels.end()}, " "));
}

}  // namespace qm::drive
