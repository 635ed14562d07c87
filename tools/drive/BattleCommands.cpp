// Launching a battle as a mode's launcher would, and playing it through by input alone.
#include <charconv>
#include <cmath>
#include <map>

#include "drive/Autoplayer.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"

namespace qm::drive {
namespace {

/// The flags and selections that the menu sets before it loads a battle of the mode.
void PrepareMode(GameEnum mode) {
    GameManager& state = GameManager::Instance();
    SaveData::Instance().GameEnum = static_cast<int>(mode);
    switch (mode) {
        case GameEnum::MULTIPLAY_MODE:
            state.RankMatchStart();
            state.SetRankMatchPlayersInfos();
            state.MatchKillTotalCount = SaveData::Instance().MatchPlayerCountIndex * 2 + 6;
            state.MatchTimer = 10;
            state.MatchSeconds = 0;
            break;
        // The death match of the task missions: a rank match's rosters, no kill target and a minute and a half.
        case GameEnum::DEATH_MODE:
            state.RankMatchStart();
            state.SetRankMatchPlayersInfos();
            state.MatchKillTotalCount = 999;
            state.MatchTimer = 1;
            state.MatchSeconds = 30;
            break;
        // One fight of a tournament: the player against the first opponent of a fresh field, first to five.
        case GameEnum::MATCH_MODE:
            state.MatchStart();
            state.SetRankMatchPlayersInfos();
            state.PlayerPlayerInfo = state.OneSportPlayerList.front();
            state.FightPlayerInfo = state.TwoSportPlayerList.front();
            state.MatchKillTotalCount = 5;
            state.MatchTimer = 3;
            state.MatchSeconds = 0;
            break;
        case GameEnum::CHICKEN_MODE:
            state.ChickenModeStart();
            break;
        case GameEnum::SURVIVAL_MODE:
        case GameEnum::SPDEFENCE_MODE:
            state.IsUnlessZombie = true;
            break;
        default: {
            state.IsStageMode = true;
            state.IsChickenMode = state.IsTaskMode = state.IsRankMatching = false;
            MediumManager& hub = MediumManager::Instance();
            // A new player's stage panel opens on the first mission of the first stage.
            hub.SelectStageID = std::max(hub.SelectStageID, 1);
            hub.SelectMissionID = std::max(hub.SelectMissionID, 1);
            // The mission that the stage panel has selected, the first one when it has selected none.
            const int ordinal = hub.SelectStageID * 10 + hub.SelectMissionID - 10;
            if (mode == GameEnum::ZOMBIE_MODE) state.SelectZombieModeID = std::max(ordinal, 1);
        }
    }
}

const Command kMission("mission", "STAGE MISSION", [](Driver&, Arguments& in) {
    MediumManager& hub = MediumManager::Instance();
    hub.SelectStageID = in.Count();
    hub.SelectMissionID = in.Count();
});

const Command kBattle("battle", "MODE SCENE", [](Driver& driver, Arguments& in) {
    // A mode is launched from the menu, so a game that is still starting is let through to it first.
    if (Scene::Name() == "Start") {
        driver.PassUntil([] { return Scene::Name() == "界面"; },
                         [] { return Format("the scene is '{}'", Scene::Name()); });
    }
    PrepareMode(in.Choice<GameEnum>("mode"));
    const std::string scene = in.Rest();
    int buildIndex = 0;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), buildIndex);
    if (error == std::errc() && end == scene.data() + scene.size()) {
        UIManager::Instance().LoadScene(buildIndex);
    } else {
        UIManager::Instance().LoadScene(scene);
    }
    driver.Step();
});

const Command kAutoplay("autoplay", "SECONDS", [](Driver& driver, Arguments& in) {
    const float seconds = in.Seconds();
    Autoplayer player(driver);
    bool ended = false;
    float played = 0;
    for (; played < seconds && !ended; played += Time::kFixedStep) ended = player.Play();
    player.Release();
    driver.Step();
    if (!ended) {
        driver.Print(Format("autoplay: the battle goes on after {} s;{}", seconds, Autoplayer::WhoIsLeft()));
    } else {
        driver.Print(Format("autoplay: {} after {:.0f} s", GameManager::Instance().IsWin ? "won" : "lost", played));
    }
});

enum class Outcome { won, lost, on, over };

const Command kExpectBattle("expect battle", "won|lost|on|over", [](Driver&, Arguments& in) {
    const Outcome wanted = in.Choice<Outcome>("outcome");
    const Ref<InitGameManager> ended = InitGameManager::instance;
    if (wanted == Outcome::over && ended && ended->IsGameFinished) return;
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle) Fail("there is no battle");
    const Outcome found = !battle->IsGameFinished         ? Outcome::on
                          : GameManager::Instance().IsWin ? Outcome::won
                                                          : Outcome::lost;
    if (found != wanted) Fail("the battle is {}", EnumName(found));
});

/// A settlement that depends on how the battle went, whichever way that was: the rest of the line runs only if the
/// last battle to end was won, or lost.
const Command kIf("if", "won|lost COMMAND", [](Driver& driver, Arguments& in) {
    const Outcome wanted = in.Choice<Outcome>("outcome");
    if (wanted != Outcome::won && wanted != Outcome::lost) Fail("'if' takes won or lost");
    const std::string command(in.Raw());
    if ((wanted == Outcome::won) == GameManager::Instance().IsWin) Command::Run(driver, command);
});

}  // namespace
}  // namespace qm::drive
