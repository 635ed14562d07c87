/*
 * Runs a mission button's cycle of rest, opening and launch. Init compares the saved start time
 * with the clock and shows the open or the locked look; Update counts a locked mission down and
 * opens it when its time comes. Begin writes a new start time, locks the mission again and hands
 * over to Launch, which loads a zombie battle directly or brings up the fight tip for a death
 * match. The saved time is what carries the rest over from one Init to the next.
 */
#include "game/modes/Level.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/modes/TournamentRules.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(Level);

namespace {

constexpr float kUnlockedRaise = 45;  // canvas units
constexpr int kDefenceScene = 18;
constexpr int kFirstSurvivalScene = 3;
constexpr int kLastSurvivalScene = 5;
constexpr int kSecondsADay = 24 * 60 * 60;

/// The save's start time of a mission; a list too short for it reads as never started.
DateTime& StartTimeOf(int id) {
    SaveData& save = SaveData::Instance();
    std::vector<DateTime>& times = Made(save.MissionLockDataTimeList);
    // Grows the list just far enough: one entry and id 2 give three. The returned reference holds
    // only until the list grows again, so use it at once. The id must not be negative.
    if (static_cast<int>(times.size()) <= id) times.resize(static_cast<std::size_t>(id) + 1);
    return times[static_cast<std::size_t>(id)];
}

void SetMode(GameEnum mode) { SaveData::Instance().GameEnum = static_cast<int>(mode); }

/// A mission played against endless zombies, straight into its battle scene.
void LaunchZombies(GameEnum mode, int buildIndex, const char* eventId) {
    // The mode and the zombie flag are set before the load, so the battle scene finds them in
    // place.
    SetMode(mode);
    GameManager::Instance().IsUnlessZombie = true;
    UIManager::Instance().LoadScene(buildIndex);
    AnalyticsManager::Instance().SendEvent("stage_start", {{"id", eventId}});
}

}  // namespace

namespace missions {

// Plus takes seconds, so 15 minutes become 900.
DateTime OpensAt(DateTime started, int lockMinutes) { return started.Plus(lockMinutes * 60.0); }

std::string TimerText(double secondsLeft) {
    // Part seconds are dropped and a time already past reads as zero: 899.5 gives 00:14:59, and -3
    // gives 00:00:00.
    const long long seconds = std::max(0LL, static_cast<long long>(std::floor(secondsLeft)));
    // Whole days fall away: 90061 seconds leave 3661, shown as 01:01:01.
    const long long ofDay = seconds % kSecondsADay;
    return Format("{:02}:{:02}:{:02}", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

}  // namespace missions

void Level::Describe(Fields<Level>& fields) {
    fields.Add("_notUnlock", &Level::_notUnlock);
    fields.Add("_lockBG", &Level::_lockBG);
    fields.Add("_timerText", &Level::_timerText);
    fields.Add("_unLock", &Level::_unLock);
    fields.Add("_button", &Level::_button);
    fields.Add("_openImg", &Level::_openImg);
}

void Level::Start() {
    if (_button) UIEventListener::GET(*_button).OnClick.Add(this, [this](Object&) { Begin(); });
}

void Level::Init(int id) {
    _missionID = id;
    _lockPos = Owner().LocalPosition();
    // An earlier Init may have left the button raised. Without this reset each unlocked Init would
    // add another 45: first 45, then 90.
    _lockPos.y = 0;
    _unlockPos = _lockPos + Vec3(0, kUnlockedRaise, 0);
    // One reading of the clock serves both the test below and the time shown, so the two cannot
    // disagree.
    dt = DateTime::Now();
    _dtTime = StartTimeOf(id);
    isUnlock = dt >= missions::OpensAt(_dtTime, dig);
    if (isUnlock) {
        UnlockMission();
    } else {
        ShowTimeLeft();
        LockMission();
    }
}

void Level::UnlockMission() {
    Show(_notUnlock, false);
    Show(_lockBG, false);
    Show(_unLock, true);
    Show(_button, true);
    Show(_openImg, true);
    Owner().SetLocalPosition(_unlockPos);
}

// The timer comes back with the locked look: a mission that opened while the panel was shown has hidden it.
void Level::LockMission() {
    Show(_notUnlock, true);
    Show(_lockBG, true);
    Show(_unLock, false);
    Show(_button, false);
    Show(_openImg, false);
    if (_timerText) _timerText->Owner().SetActive(true);
    Owner().SetLocalPosition(_lockPos);
}

// Works from `dt` and `_dtTime`, so both must be set before the call.
void Level::ShowTimeLeft() {
    timeSpan = missions::OpensAt(_dtTime, dig).SecondsSince(dt);
    if (_timerText) _timerText->SetText(missions::TimerText(timeSpan));
}

// The background, the open image and the place stay as they were until the panel is entered again.
void Level::Update() {
    // An open mission needs no clock; Begin clears the flag and so starts the countdown again.
    if (isUnlock) return;
    dt = DateTime::Now();
    ShowTimeLeft();
    if (dt < missions::OpensAt(_dtTime, dig)) return;
    if (_timerText) _timerText->Owner().SetActive(false);
    Show(_unLock, true);
    Show(_button, true);
    isUnlock = true;
    Show(_notUnlock, false);
}

void Level::Begin() {
    GameManager& state = GameManager::Instance();
    // Tested before anything is changed, so a click refused during matching or under an open tip
    // does not spend the mission's rest.
    if (state.IsRankMatching || state.IsShowFightTipsPanel) return;
    tournament::SetAside(state);
    isUnlock = false;
    // Writes the save's entry through the returned reference and keeps the same moment in the
    // member, so Update and the next Init count from one time.
    _dtTime = StartTimeOf(_missionID) = DateTime::Now();
    AudioManager::Instance().PlaySound(AudioType::start);
    LockMission();
    // Both flags are set before Launch, which may load the scene at once.
    state.IsStageMode = false;
    state.IsTaskMode = true;
    Launch();
}

// An id outside the three missions matches no case and launches nothing.
void Level::Launch() const {
    switch (static_cast<TaskMission>(_missionID)) {
        case TaskMission::Survival:
            LaunchZombies(GameEnum::SURVIVAL_MODE, Random.Range(kFirstSurvivalScene, kLastSurvivalScene + 1), "-30");
            break;
        case TaskMission::SpecialDefence:
            LaunchZombies(GameEnum::SPDEFENCE_MODE, kDefenceScene, "-20");
            break;
        case TaskMission::DeathMatch: {
            GameManager& state = GameManager::Instance();
            // Has to be set before the tip is pushed: StartMatch reads it to leave out the
            // StartToRankMatch broadcast.
            MediumManager::Instance().IsAutoMatch = true;
            state.RankMatchStart();
            // Written before the tip comes up, which keeps the mode it finds for its launch.
            SetMode(GameEnum::DEATH_MODE);
            UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
            state.SetRankMatchPlayersInfos();
            // Written again after the push and the player setup, so the save ends on the
            // death-match mode even if one of those calls changed it.
            SetMode(GameEnum::DEATH_MODE);
            break;
        }
    }
}

}  // namespace qm
