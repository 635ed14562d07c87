/*
 * Carries a battle start from the tip to the loaded scene. OnEnter picks a flow from the
 * game-state flags; StartMatch or StartChickenMode waits, a countdown routine follows, and a
 * launch method writes the mode, kill target and clock before it loads the scene. Later tournament
 * rounds skip the wait and begin at the countdown. `pending` is true from OnEnter until
 * WriteLaunch or a cancel, and tells OnDestroy whether there is still a start to undo.
 */
#include "game/modes/FightTipsPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/modes/TournamentRules.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(FightTipsPanel);

namespace {

constexpr float kChickenWaitSeconds = 5;
/// Team matches are fought on the maps between these build indices, both included; duels on the second range.
constexpr int kFirstTeamScene = 4;
constexpr int kLastTeamScene = 16;
constexpr int kFirstDuelScene = 15;
constexpr int kLastDuelScene = 17;
constexpr int kChickenScene = 20;

// The upper bound of Range is left out, so `last + 1` lets the last scene come up: 4 and 16 give
// thirteen possible scenes.
int RandomScene(int first, int last) { return Random.Range(first, last + 1); }

void Report(const std::string& event, const std::string& id) {
    AnalyticsManager::Instance().SendEvent(event, {{"id", id}});
}

}  // namespace

void FightTipsPanel::Describe(Fields<FightTipsPanel>& fields) {
    fields.Add("_countdownBG", &FightTipsPanel::_countdownBG);
    fields.Add("tipsText", &FightTipsPanel::tipsText);
    fields.Add("_tipsBG", &FightTipsPanel::_tipsBG);
    fields.Add("_startTip", &FightTipsPanel::_startTip);
    fields.Add("_loadingTip", &FightTipsPanel::_loadingTip);
    fields.Add("_yesBtn", &FightTipsPanel::_yesBtn);
    fields.Add("_noBtn", &FightTipsPanel::_noBtn);
    fields.Add("_image", &FightTipsPanel::_image);
    fields.Add("_text", &FightTipsPanel::_text);
    fields.Add("_rectTransform", &FightTipsPanel::_rectTransform);
}

FightTipsPanel::Launch FightTipsPanel::LaunchOf(Flow flow, bool deathMatch, int playerCountIndex) {
    switch (flow) {
        case Flow::Rank:
            // The last two values are the clock: one minute and thirty seconds here, ten minutes
            // and no seconds for the rank match below.
            if (deathMatch) return {GameEnum::DEATH_MODE, 999, 1, 30};
            return {GameEnum::MULTIPLAY_MODE, playerCountIndex * 2 + 6, 10, 0};
        case Flow::Tournament:
            return {GameEnum::MATCH_MODE, 1, 10, std::nullopt};
        case Flow::Chicken:
            return {GameEnum::CHICKEN_MODE, 50, 99, 99};
    }
    // Reached only by a value outside the enumerators; it equals a rank match with index 0, as 0 *
    // 2 + 6 = 6.
    return {GameEnum::MULTIPLAY_MODE, 6, 10, 0};
}

void FightTipsPanel::Awake() {
    if (_yesBtn) UIEventListener::GET(*_yesBtn).OnClick.Add(this, [this](Object&) { StartRoutine(StartMatch()); });
    if (_noBtn) {
        UIEventListener::GET(*_noBtn).OnClick.Add(this, [this](Object&) {
            // The routines stop first: closing only scales the panel to zero, and a wait or
            // countdown left running would still launch the battle.
            StopRoutines();
            ClosePanel();
            Abandon();
            // ChooseFlow tests this flag first, so left set it would turn the next entry into a
            // rank match. Abandon does not clear it.
            GameManager::Instance().IsRankMatching = false;
        });
    }
    EventCenter::AddListener(EventTypeEnum::CancelMatch, CallBack<>::Of<&FightTipsPanel::CancelMatch>(*this));
}

void FightTipsPanel::OnDestroy() {
    // Names the same method and object as the listener added in Awake, so that no broadcast
    // reaches a destroyed panel.
    EventCenter::RemoveListener(EventTypeEnum::CancelMatch, CallBack<>::Of<&FightTipsPanel::CancelMatch>(*this));
    // Leaving the menu during the wait or the countdown would otherwise refuse every later start.
    if (pending) Abandon();
}

void FightTipsPanel::Abandon() {
    pending = false;
    GameManager::Instance().IsShowFightTipsPanel = false;
    MediumManager::Instance().IsAutoMatch = false;
}

void FightTipsPanel::OnEnter() {
    GameManager& state = GameManager::Instance();
    state.IsShowFightTipsPanel = true;
    pending = true;
    // Taken here because LaunchRankMatch decides between a death match and a rank match only after
    // the wait and the countdown.
    modeAtEntry = static_cast<GameEnum>(SaveData::Instance().GameEnum);
    _tipsMTextAdd = tipsText ? tipsText->Owner().Get<mTextAdd>() : nullptr;
    KillTweens(_image);
    KillTweens(_text);
    KillTweens(_rectTransform);
    // Undoes the zero scale with which OnExit and ClosePanel hide the panel.
    Owner().SetLocalScale(1);
    // The layout may leave these three references empty; what is found here is kept for later
    // entries.
    if (!_image) _image = Owner().GetBelow<Image>(Search::IncludeInactive);
    if (!_text) _text = Owner().GetBelow<Text>(Search::IncludeInactive);
    if (!_rectTransform) _rectTransform = &Owner();

    switch (const Flow flow = ChooseFlow()) {
        case Flow::Rank:
        case Flow::Chicken:
            ShowTip(false);
            StartRoutine(flow == Flow::Rank ? StartMatch() : StartChickenMode());
            break;
        case Flow::Tournament:
            // The first round goes through StartMatch, which takes the entry fee and waits. A
            // later round goes straight to the countdown and past the fee.
            if (state.RoundCount == 1) {
                ShowTip(false);
                StartRoutine(StartMatch());
            } else {
                ShowCountdown();
                StartRoutine(CountdownToMatch());
            }
            break;
    }
}

void FightTipsPanel::OnExit() { Owner().SetLocalScale(0); }

// Hides the panel by scale alone and ends no routine, so a caller that cancels has to stop the
// routines itself.
void FightTipsPanel::ClosePanel() { Owner().SetLocalScale(0); }

void FightTipsPanel::CancelMatch() {
    StopRoutines();
    ClosePanel();
    // The sender clears the open flag itself; a cancelled automatic start leaves no roster behind.
    pending = false;
    MediumManager::Instance().IsAutoMatch = false;
}

// The order matters when both flags are set: rank wins over chicken. The tournament has no flag
// here and is what remains.
FightTipsPanel::Flow FightTipsPanel::ChooseFlow() const {
    const GameManager& state = GameManager::Instance();
    if (state.IsRankMatching) return Flow::Rank;
    if (state.IsChickenMode) return Flow::Chicken;
    return Flow::Tournament;
}

void FightTipsPanel::ShowTip(bool matching) {
    Show(_countdownBG, false);
    Show(_tipsBG, true);
    Show(_startTip, !matching);
    Show(_loadingTip, matching);
}

void FightTipsPanel::ShowCountdown() {
    Show(_tipsBG, false);
    Show(_countdownBG, true);
}

Routine FightTipsPanel::StartMatch() {
    GameManager& state = GameManager::Instance();
    // Read once before the wait, so the branch after it matches the one before it even if the
    // flags change in between.
    const bool rank = ChooseFlow() == Flow::Rank;
    ShowTip(true);
    if (!rank) {
        // The bracket has tested the balance before the push.
        state.ChangePlayerMoney(-tournament::Fee(SaveData::Instance().MatchLevel), 2);
    } else if (!MediumManager::Instance().IsAutoMatch) {
        // Left out for an automatic start: Level sets IsAutoMatch and calls RankMatchStart itself
        // before it pushes the tip.
        EventCenter::Broadcast(EventTypeEnum::StartToRankMatch);
    }
    co_await Seconds(state.MatchTime);
    if (rank) {
        // The countdown is a routine of its own and is not awaited, so StartMatch can go on to
        // show its background.
        StartRoutine(CountdownToRankMatch());
    } else {
        EventCenter::Broadcast(EventTypeEnum::StartToMatch);
        StartRoutine(CountdownToMatch());
    }
    ShowCountdown();
}

// The wait is fixed here, where StartMatch takes it from the game state, and no money changes
// hands.
Routine FightTipsPanel::StartChickenMode() {
    ShowTip(true);
    EventCenter::Broadcast(EventTypeEnum::StartToChickenModeMatch);
    co_await Seconds(kChickenWaitSeconds);
    StartRoutine(CountdownToChicken());
    ShowCountdown();
}

void FightTipsPanel::ShowTimer() {
    if (_tipsMTextAdd) _tipsMTextAdd->SetValue("1117", " " + std::to_string(Timer));
}

// Lasts `from` seconds. From 2 it shows 2, then after each second plays the sound and shows 1 and
// 0, and only then puts up the launch text. Callers await it, so their launch comes after the
// music has stopped.
Routine FightTipsPanel::CountDown(int from) {
    Timer = from;
    ShowTimer();
    while (Timer > 0) {
        co_await Seconds(1);
        AudioManager::Instance().PlaySound(AudioType::countdown);
        --Timer;
        ShowTimer();
    }
    if (_tipsMTextAdd) _tipsMTextAdd->SetValue("1119", "...");
    AudioManager::Instance().StopBgm();
}

Routine FightTipsPanel::CountdownToRankMatch() {
    co_await CountDown(1);
    LaunchRankMatch();
}

Routine FightTipsPanel::CountdownToMatch() {
    // Round one has already been through the wait in StartMatch and counts a single second; later
    // rounds had no wait and count two.
    co_await CountDown(GameManager::Instance().RoundCount == 1 ? 1 : 2);
    LaunchTournamentFight();
}

Routine FightTipsPanel::CountdownToChicken() {
    co_await CountDown(1);
    LaunchChickenMode();
}

// Has to run before the scene is loaded. Clearing `pending` marks the start as launched, so the
// panel's destruction no longer calls Abandon.
void FightTipsPanel::WriteLaunch(const Launch& launch) {
    GameManager& state = GameManager::Instance();
    SaveData::Instance().GameEnum = static_cast<int>(launch.mode);
    state.MatchKillTotalCount = launch.killTarget;
    state.MatchTimer = launch.minutes;
    if (launch.seconds) state.MatchSeconds = *launch.seconds;
    pending = false;
}

void FightTipsPanel::LaunchRankMatch() {
    SaveData& save = SaveData::Instance();
    GameManager& state = GameManager::Instance();
    MediumManager& hub = MediumManager::Instance();
    const bool death = modeAtEntry == GameEnum::DEATH_MODE;
    WriteLaunch(LaunchOf(Flow::Rank, death, save.MatchPlayerCountIndex));
    // Drawn for both kinds of match; a rank match may replace it with the scene from the table
    // below.
    int scene = RandomScene(kFirstTeamScene, kLastTeamScene);
    if (death) {
        Report("stage_start", "-10");
    } else {
        // Raised before it is used, so the report and the scene lookup both see the new number: a
        // saved 4 is reported and looked up as 5. Death matches do not count here.
        ++save.MatchGameStartTimes;
        Report("match_start", std::to_string(save.MatchGameStartTimes));
        Report("stage_start", "-2");
        const int row = hub.GetSceneIndex(save.MatchGameStartTimes);
        // -1 means that no scene is set for this start, and the random one stands.
        if (row != -1) scene = row;
    }
    UIManager::Instance().LoadScene(scene);
    state.IsShowFightTipsPanel = false;
    hub.Warm();
    // Cleared here because Abandon no longer runs after a launch; left set, it would keep the next
    // ordinary rank match from sending StartToRankMatch.
    hub.IsAutoMatch = false;
}

void FightTipsPanel::LaunchTournamentFight() {
    SaveData& save = SaveData::Instance();
    // The tournament flow uses neither the death-match flag nor the player count index.
    WriteLaunch(LaunchOf(Flow::Tournament, false, save.MatchPlayerCountIndex));
    UIManager::Instance().LoadScene(RandomScene(kFirstDuelScene, kLastDuelScene));
    MediumManager::Instance().Warm();
    GameManager::Instance().IsShowFightTipsPanel = false;
    ++save.FightGameStartTimes;
    Report("fight_start", std::to_string(save.FightGameStartTimes));
    Report("stage_start", "-1");
}

void FightTipsPanel::LaunchChickenMode() {
    SaveData& save = SaveData::Instance();
    WriteLaunch(LaunchOf(Flow::Chicken, false, save.MatchPlayerCountIndex));
    // This count is raised in the save but not reported, unlike those of the rank match and the
    // tournament.
    ++save.ChickenGameStartTimes;
    Report("stage_start", "-100");
    GameManager::Instance().IsShowFightTipsPanel = false;
    UIManager::Instance().LoadScene(kChickenScene);
    MediumManager::Instance().Warm();
}

}  // namespace qm
