/*
 * Runs the end-of-battle screen as a chain of routines. OnEnter waits for the frame's end, Settle
 * books the result in the save and plays the win or fail look, ShowRows adds up the stars and
 * starts the rows, and the row with index 2, or an empty list of rows, starts OpenReward. That
 * sends the events, computes the rewards, fills the cells and brings in the buttons. The amounts
 * stay in the panel until Collect pays them, and `collected` lets just one button or event finish
 * the screen.
 */
#include "game/stages/UICompletePanel.h"

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/armory/PaintItem.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(UICompletePanel);

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kRowsWait = 1;
constexpr float kTypeSeconds = 0.3f;
constexpr float kPopSeconds = 0.25f;    // of the amounts and buttons
constexpr float kCellStep = 0.1f;       // seconds between two cells' reveals
constexpr float kButtonsAfter = 0.5f;   // seconds from the amounts to the buttons
constexpr float kAmountFrom = 3;        // scale the amounts pop in from
constexpr float kAccuracyStep = 0.05f;  // of the tournament bots' aim per result
constexpr int kRussian = 30;
constexpr float kSurviveMoneyIconX = -256;
constexpr float kSurviveMoneyTextX = -137;

// The save holds the mode as a plain number, so the cast can yield a value outside the enum;
// ShowRewards checks for that.
GameEnum Mode() { return static_cast<GameEnum>(Save().GameEnum); }

void SetLocalX(const Ref<Object>& object, float x) {
    if (!object) return;
    const Vec3 at = object->LocalPosition();
    object->SetLocalPosition({x, at.y, at.z});
}

}  // namespace

void UICompletePanel::Describe(Fields<UICompletePanel>& fields) {
    fields.Add("_settleCompleted", &UICompletePanel::_settleCompleted);
    fields.Add("_settleHealth", &UICompletePanel::_settleHealth);
    fields.Add("_settleHeadshot", &UICompletePanel::_settleHeadshot);
    fields.Add("_rewardPanel", &UICompletePanel::_rewardPanel);
    fields.Add("_rewardTitle", &UICompletePanel::_rewardTitle);
    fields.Add("_rewardParent", &UICompletePanel::_rewardParent);
    fields.Add("_moneyImg", &UICompletePanel::_moneyImg);
    fields.Add("_goldImg", &UICompletePanel::_goldImg);
    fields.Add("_moneyNum", &UICompletePanel::_moneyNum);
    fields.Add("_goldNum", &UICompletePanel::_goldNum);
    fields.Add("_mvpShow", &UICompletePanel::_mvpShow);
    fields.Add("_GetBtn", &UICompletePanel::_GetBtn);
    fields.Add("_DoubleBtn", &UICompletePanel::_DoubleBtn);
    fields.Add("_menuBtn", &UICompletePanel::_menuBtn);
    fields.Add("_liSellEffect", &UICompletePanel::_liSellEffect);
    fields.Add("_normalWinDirector", &UICompletePanel::_normalWinDirector);
    fields.Add("_normalFailDirector", &UICompletePanel::_normalFailDirector);
}

void UICompletePanel::OnEnter() {
    Owner().SetActive(true);
    Owner().SetLocalPosition(kZero);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(1);
    group.blocksHits = true;
    TweenAlpha(&group, 1, kFadeSeconds);
    // Settle runs at the end of the frame, after the rest of OnEnter, so it finds battleData set
    // and the reward parts already hidden.
    StartRoutine(WaitEndOfFrame());
    if (InitGameManager::instance) battleData = InitGameManager::instance->battleData;
    for (const Ref<Object>& hidden : {_rewardPanel, _GetBtn, _DoubleBtn, _menuBtn}) Show(hidden, false);
    _moneyCount = 0;
}

void UICompletePanel::OnExit() {
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    TweenAlpha(&group, 0, 0).OnComplete(this, [this] { Owner().SetActive(false); });
}

void UICompletePanel::Start() {
    if (_GetBtn) UIEventListener::GET(*_GetBtn).OnClick.Add(this, [this](Object&) { Get(); });
    if (_DoubleBtn) UIEventListener::GET(*_DoubleBtn).OnClick.Add(this, [this](Object&) { Double(); });
    if (_menuBtn) UIEventListener::GET(*_menuBtn).OnClick.Add(this, [this](Object&) { BackToMenu(); });
    EventCenter::AddListener(EventTypeEnum::GetDoubleCompletedReward,
                             CallBack<>::Of<&UICompletePanel::GetDoubleReward>(*this));
    // Tells OnDestroy that there is a listener to remove, for a panel destroyed before Start ran.
    listening = true;
}

void UICompletePanel::OnDestroy() {
    if (listening)
        EventCenter::RemoveListener(EventTypeEnum::GetDoubleCompletedReward,
                                    CallBack<>::Of<&UICompletePanel::GetDoubleReward>(*this));
}

Routine UICompletePanel::WaitEndOfFrame() {
    co_await EndOfFrame();
    Settle(Mode(), GameManager::Instance().IsWin);
}

// Meant to run once per battle, since it changes counters and progress in the save. Progress moves
// on here, but the mission just played is still read later from SelectStageID and SelectMissionID,
// which this leaves alone.
void UICompletePanel::Settle(GameEnum mode, bool won) {
    SaveData& save = Save();
    GameManager& state = GameManager::Instance();
    const MediumManager& hub = MediumManager::Instance();
    switch (mode) {
        case GameEnum::MULTIPLAY_MODE:
            PlayLook(won, false, false);
            SettleRankMatch(won);
            break;
        case GameEnum::SURVIVAL_MODE:
        case GameEnum::DEATH_MODE:
        case GameEnum::SPDEFENCE_MODE:
            // These modes ignore `won`: the win look and sound come whatever the result.
            PlayLook(true, true, false);
            break;
        case GameEnum::CHICKEN_MODE:
            PlayLook(won, false, false);
            if (!won && save.CollectEquipList) {
                auto& bag = *save.CollectEquipList;
                // A loss keeps the first half of the collected list, rounded down: of 5 entries
                // the first 2 stay.
                bag.resize(bag.size() / 2);
            }
            break;
        default:
            PlayLook(won, won, !won);
            if (won && mode == GameEnum::ZOMBIE_MODE)
                stages::AdvanceAfterWin(save, hub.SelectStageID, hub.SelectMissionID, state.SelectZombieModeID);
            if (won && mode == GameEnum::SINGLE_MODE && state.SelectSingleModeID == save.SingleStage)
                ++save.SingleStage;
    }
    // ShowRows waits a second before it touches a row, so FailSet and WinSet still prepare the
    // rows ahead of it.
    StartRoutine(ShowRows(mode, won));
    FailSet();
    // PlayLook has just chosen which director is active, so this must come after it.
    WinSet(_normalWinDirector && _normalWinDirector->IsActiveSelf());
}

void UICompletePanel::SettleRankMatch(bool won) {
    SaveData& save = Save();
    GameManager& state = GameManager::Instance();
    if (battleData) {
        save.KillCount += battleData->PlayerKIllCount;
        save.HeadShotCount += battleData->HeadShotCount;
        save.DeathCount += battleData->PlayerDeathCount;
    }
    if (!won) state.IsFinished = false;
    state.RankAddPoint = won ? 10 : -10;
    // ShowRows reads the new streak after its wait and gives stars by it, so it has to be updated
    // here first.
    save.StreakCount = stages::NextStreak(save.StreakCount, won);
}

void UICompletePanel::PlayLook(bool win, bool winSound, bool failSound) {
    const Ref<Object>& look = win ? _normalWinDirector : _normalFailDirector;
    Show(win ? _normalFailDirector : _normalWinDirector, false);
    if (look) {
        look->SetActive(true);
        look->SetLocalScale(0.6f);
        TweenScale(look, 1, 0.45f).SetEase(Ease::OutBack);
        if (const Ref<Object> rays = look->FindBelow("Rays"))
            TweenLocalAngles(rays, {0, 0, -360}, 24).Relative().SetEase(Ease::Linear).SetLoops(-1);
    }
    AudioManager& audio = AudioManager::Instance();
    if (winSound) audio.PlaySound(AudioType::win);
    if (failSound) audio.PlaySound(AudioType::fail);
    audio.PlaySound(AudioType::complete);
}

void UICompletePanel::FailSet() {
    for (const Ref<Object>& row : {_settleCompleted, _settleHealth, _settleHeadshot}) Show(row, false);
}

void UICompletePanel::WinSet(bool win) { ShowChild(_settleCompleted, "WinBG", win); }

Routine UICompletePanel::ShowRows(GameEnum mode, bool won) {
    SaveData& save = Save();
    const bool tournament = mode == GameEnum::SINGLE_MODE || mode == GameEnum::MATCH_MODE;
    // Done before the wait, apart from the rows. A win takes off 0.05 but stops at 0, so 0.03
    // becomes 0; a loss adds 0.05 with no upper limit.
    if (tournament)
        save.FightEnemyAccurate =
            won ? std::max(0.f, save.FightEnemyAccurate - kAccuracyStep) : save.FightEnemyAccurate + kAccuracyStep;
    co_await Seconds(kRowsWait);
    GameManager& state = GameManager::Instance();
    const stages::RowFacts facts{.health = battleData ? battleData->PlayerHp() : 0,
                                 .maxHealth = battleData ? battleData->PlayerPropValue.health : 0,
                                 .streak = save.StreakCount,
                                 .roundCount = state.RoundCount};
    const std::vector<stages::ResultRow> rows = stages::ResultRows(mode, won, facts);
    // No row means no typing to finish, so the rewards are opened from here.
    if (rows.empty()) {
        StartRoutine(OpenReward(0));
        co_return;
    }
    const Ref<Object> objects[] = {_settleCompleted, _settleHealth, _settleHeadshot};
    const bool allWin = stages::RowsShowWinBackground(mode, won);
    for (const stages::ResultRow& row : rows) {
        // `row` picks the object and `index` decides whether its typing opens the rewards. They
        // differ for the single row of the final round, which is row 0 with index 2.
        const Ref<Object>& object = objects[row.row];
        // Stars are counted here, not when they appear, because KeepStars below needs the full
        // number while the rows are still waiting for their delays.
        if (row.star && battleData) ++battleData->StarCount;
        ShowChild(object, "WinBG", row.star || allWin);
        ShowChild(object, "FailBG", !(row.star || allWin));
        const std::string title = MediumManager::Instance().GetLocalText(row.textId) + row.suffix;
        StartRoutine(PlaySettleTween(object, row.index, row.star, row.delay, title));
    }
    KeepStars(mode, won);
}

// The menu flies the stars of a won rank match, and of a stage only when they beat the mission's best.
void UICompletePanel::KeepStars(GameEnum mode, bool won) {
    if (!won) return;
    GameManager& state = GameManager::Instance();
    const int stars = battleData ? battleData->StarCount : 0;
    if (mode == GameEnum::ZOMBIE_MODE) {
        const MediumManager& hub = MediumManager::Instance();
        // KeepBestStars writes the new best into the save and reports whether it rose. With a best
        // of 2, a win with 3 stars sets StarCount to 3 and a win with 2 leaves it alone.
        if (stages::KeepBestStars(Made(Save().MissionStarCountList),
                                  stages::MissionOrdinal(hub.SelectStageID, hub.SelectMissionID), stars))
            state.StarCount = stars;
    }
    if (mode == GameEnum::MULTIPLAY_MODE) state.StarCount = stars;
}

Routine UICompletePanel::PlaySettleTween(Ref<Object> row, int index, bool isStar, float delay, std::string title) {
    // The object for index 2 has to be assigned on the panel, because OpenReward is started when
    // that row's typing ends.
    if (!row) co_return;
    const Ref<Object> titleObject = row->Find("Title");
    const Ref<Text> text = titleObject ? titleObject->Get<Text>() : nullptr;
    const Ref<Object> star = row->Find("StarImg");
    const SaveData& save = Save();
    if (text && save.SystemData && save.SystemData->Language == kRussian) text->style.family = FontFamily::Plain;
    // Title and star are cleared before the delay, so nothing left from earlier is seen when the
    // row appears.
    if (text) text->SetText("");
    Show(star, false);
    row->SetActive(false);
    co_await Seconds(delay);
    row->SetActive(true);
    if (isStar) {
        ShowChild(row, "citiao", true);
        AudioManager::Instance().PlaySound(AudioType::citiao);
    } else {
        ShowChild(row, "citiao", false);
    }
    // The tween outlasts this routine, so its callbacks hold their own copies of the title and the
    // references and test the panel and text before use.
    const Ref<UICompletePanel> self = this;
    TweenNumber(this, 0, 1, kTypeSeconds,
                [text, title](float share) {
                    if (text) text->SetText(stages::TypedPrefix(title, share));
                })
        .SetEase(Ease::Linear)
        .OnComplete(this, [self, star, isStar, index] {
            // The star comes after the whole title is typed. With a delay of 0.7 and 0.3 seconds
            // of typing, index 2 opens the rewards about a second after the rows start.
            if (isStar) Show(star, true);
            if (index == 2 && self) self->StartRoutine(self->OpenReward(0));
        });
}

Routine UICompletePanel::OpenReward(float delay) {
    const GameEnum mode = Mode();
    SendEndEvents(mode);
    co_await Seconds(delay);
    ShowRewards(mode);
}

void UICompletePanel::SendEndEvents(GameEnum mode) {
    const MediumManager& hub = MediumManager::Instance();
    const GameManager& state = GameManager::Instance();
    const SaveData& save = Save();
    const stages::EventFacts facts{.ordinal = stages::MissionOrdinal(hub.SelectStageID, hub.SelectMissionID),
                                   .won = state.IsWin,
                                   .stars = battleData ? battleData->StarCount : 0,
                                   .matchLevel = save.MatchLevel,
                                   .roundCount = state.RoundCount,
                                   .matchStartTimes = save.MatchGameStartTimes,
                                   .teachLevel = state.IsTeachLevel};
    const std::string seconds = Format("{:.0f}", DateTime::Now().SecondsSince(hub.LastEnterTime));
    for (const stages::ResultEvent& event : stages::ResultEvents(mode, facts))
        AnalyticsManager::Instance().SendEvent(event.name, {{"id", event.id},
                                                            {"next_stage_id", event.nextId},
                                                            {"time", seconds},
                                                            {"result", event.result},
                                                            {"reason", event.reason},
                                                            {"power_ok", "0"}});
}

// Draws a new moneyRoll on each call in zombie mode, so ShowRewards calls it once and uses the
// result for money, cells and buttons. Missing battle objects give 0 or, for the endless level, 1.
// Range leaves out its upper end, so the roll is 10 to 29.
stages::RewardFacts UICompletePanel::Facts(GameEnum mode) const {
    const MediumManager& hub = MediumManager::Instance();
    const SaveData& save = Save();
    const GameManager& state = GameManager::Instance();
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return {.won = state.IsWin,
            .stars = battleData ? battleData->StarCount : 0,
            .moneyRoll = mode == GameEnum::ZOMBIE_MODE ? Random.Range(10, 30) : 10,
            .ordinal = stages::MissionOrdinal(hub.SelectStageID, hub.SelectMissionID),
            .rankLevel = save.RankLevel,
            .playerKills = battleData ? battleData->PlayerKIllCount : 0,
            .mvp = battle && battle->isMvp,
            .endlessLevel = EnemyDemo::instance ? EnemyDemo::instance->zombieUnlessLevel : 1,
            .streakKills = battle ? battle->StreakKillCount : 0,
            .kills = battleData ? battleData->KillCount() : 0,
            .matchLevel = save.MatchLevel,
            .roundCount = state.RoundCount};
}

void UICompletePanel::ShowRewards(GameEnum mode) {
    Show(_rewardPanel, true);
    if (_rewardTitle) {
        _rewardTitle->Owner().SetActive(true);
        _rewardTitle->SetText(MediumManager::Instance().GetLocalText("1112"));
    }
    Show(_rewardParent, true);
    const auto raw = static_cast<int>(mode);
    if (raw < 0 || raw > static_cast<int>(GameEnum::CHICKEN_MODE)) throw std::out_of_range("GameEnum");
    // The tests with >= rest on the order of GameEnum: SURVIVAL_MODE and what follows it, except
    // MATCH_MODE, move the panel to height 0. A new mode's place in the enum decides this and the
    // reset of StarCount below.
    if (raw >= static_cast<int>(GameEnum::SURVIVAL_MODE) && raw != static_cast<int>(GameEnum::MATCH_MODE) &&
        _rewardPanel) {
        const Vec3 at = _rewardPanel->LocalPosition();
        _rewardPanel->SetLocalPosition({at.x, 0, at.z});
    }
    const stages::RewardFacts facts = Facts(mode);
    const stages::Purse purse = stages::RewardPurse(mode, facts);
    // Kept for ShowAmounts and Collect, so the player is paid the amounts shown, times the
    // multiplier.
    _moneyCount = purse.money;
    _goldCount = purse.gold;
    if (raw >= static_cast<int>(GameEnum::SURVIVAL_MODE)) GameManager::Instance().StarCount = 0;
    Show(_mvpShow, mode == GameEnum::MULTIPLAY_MODE && facts.mvp);
    if (mode == GameEnum::MATCH_MODE && !facts.won) {
        // A lost fight wins nothing, but the rewards' part of the panel also holds the one button that leads on.
        Show(_rewardParent, false);
        if (_rewardTitle) _rewardTitle->Owner().SetActive(false);
        GameManager::Instance().IsFinished = true;
    }
    const std::vector<stages::CellPlan> plans = stages::RewardCells(mode, facts, Random);
    if (plans.empty()) Show(_rewardParent, false);
    MakeCells(plans);
    const stages::ButtonShow buttons = stages::ButtonsOf(mode, facts.won);
    // One step after the last cell: three cells appear at 0.1, 0.2 and 0.3 seconds and the amounts
    // at 0.4.
    float delay = kCellStep * static_cast<float>(plans.size() + 1);
    if (mode == GameEnum::DEATH_MODE) delay = kCellStep;
    if (mode == GameEnum::MATCH_MODE) delay = 0;
    StartRoutine(ShowBtns(buttons, delay));
}

void UICompletePanel::MakeCells(const std::vector<stages::CellPlan>& plans) {
    if (!_rewardParent || _rewardParent->ChildCount() == 0) return;
    // The first child serves as cell 0 and as the template for the rest. It is hidden first, so an
    // empty plan leaves it out of sight.
    Object& first = _rewardParent->Child(0);
    first.SetActive(false);
    const bool ownsSkill = !MediumManager::Instance().GetAlreadyHasSkillDatas().empty();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        Object& cell = i == 0 ? first : Duplicate(first, {.parent = _rewardParent});
        cell.SetActive(true);
        const Ref<RewardItem> item = cell.Get<RewardItem>();
        if (!item) continue;
        _itemList.push_back(item);
        Ref<Object> effect;
        if (_liSellEffect) {
            // Each cell gets its own copy, inactive until the cell pops, because ShowThisReward
            // moves it to that cell.
            effect = &Duplicate(*_liSellEffect, {.parent = _liSellEffect->Parent()});
            effect->SetActive(false);
        }
        CardEnum kind = CardEnum::TATTO;
        if (plans[i].draw == stages::CellDraw::GunOrSkill) kind = stages::GunOrSkill(Random.Value(), ownsSkill);
        if (plans[i].draw == stages::CellDraw::PartOrEquip) kind = stages::PartOrEquip(Random.Value());
        if (kind == CardEnum::TATTO) ShowTattooLight(_tattoLight, true);
        // Init may still turn a skill into a gun, so the final kind is the item's own, not this
        // variable.
        item->Init(kind, plans[i].count, effect, this, kCellStep * static_cast<float>(i + 1));
    }
}

// A `from` of 0 grows the object in, as for the buttons; 3 shrinks it to size, as for the amounts.
void UICompletePanel::PopIn(const Ref<Object>& object, float from) {
    if (!object) return;
    object->SetActive(true);
    object->SetLocalScale(from);
    TweenScale(object, 1, kPopSeconds);
}

Routine UICompletePanel::ShowBtns(stages::ButtonShow buttons, float delay) {
    // The cells pop in during this wait; the amounts follow it and the buttons come 0.5 seconds
    // later. With three cells that is 0.4 and 0.9 seconds.
    co_await Seconds(delay);
    const bool won = GameManager::Instance().IsWin;
    ShowAmounts(buttons, won);
    co_await Seconds(kButtonsAfter);
    if (buttons == stages::ButtonShow::None) {
        // The single mode has this set. It has no purse and no cells to collect, so the menu
        // button is the way on.
        PopIn(_menuBtn, 0);
        co_return;
    }
    PopIn(_GetBtn, 0);
    // Doubling is not offered in the teaching level or after a lost fight, whose purse and cells
    // are empty; the Get button then stands alone at x 0.
    const bool alone = (buttons == stages::ButtonShow::Normal && GameManager::Instance().IsTeachLevel) ||
                       (buttons == stages::ButtonShow::Match && !won);
    if (alone) {
        SetLocalX(_GetBtn, 0);
    } else {
        PopIn(_DoubleBtn, 0);
    }
}

// Gold shows only with the `Survive` buttons, and no amount with `None` or with a lost `Match`.
void UICompletePanel::ShowAmounts(stages::ButtonShow buttons, bool won) {
    const Ref<Object> moneyText = _moneyNum ? Ref<Object>(&_moneyNum->Owner()) : nullptr;
    const Ref<Object> goldText = _goldNum ? Ref<Object>(&_goldNum->Owner()) : nullptr;
    if (_moneyNum) _moneyNum->SetNumber(_moneyCount);
    if (_goldNum) _goldNum->SetNumber(_goldCount);
    const bool amounts = buttons != stages::ButtonShow::None && (buttons != stages::ButtonShow::Match || won);
    Show(_goldImg, false);
    Show(goldText, false);
    if (buttons == stages::ButtonShow::Survive) {
        // Money moves to these places where gold is shown with it; other button sets leave it
        // where the scene put it.
        SetLocalX(_moneyImg, kSurviveMoneyIconX);
        SetLocalX(moneyText, kSurviveMoneyTextX);
    }
    if (amounts) {
        PopIn(_moneyImg, kAmountFrom);
        PopIn(moneyText, kAmountFrom);
        if (buttons == stages::ButtonShow::Survive) {
            PopIn(_goldImg, kAmountFrom);
            PopIn(goldText, kAmountFrom);
        }
    } else {
        Show(_moneyImg, false);
        Show(moneyText, false);
    }
}

void UICompletePanel::Get() {
    MediumManager& hub = MediumManager::Instance();
    const Ref<UICompletePanel> self = this;
    // Set before the ad is asked for, so that it is in place when the hub wants it. The hub may
    // outlive the panel, so the callback checks its reference first.
    hub.InterstitialCallBack = [self] {
        if (self) self->GetClick();
    };
    hub.ShowInterstitial();
}

void UICompletePanel::GetClick() { Collect(1); }

void UICompletePanel::Double() {
    // Nothing is paid here. The reward arrives through the GetDoubleCompletedReward event that
    // Start listens for, which calls GetDoubleReward.
    MediumManager& hub = MediumManager::Instance();
    hub.WhitchAds = 5;
    hub.ShowVideo();
}

void UICompletePanel::GetDoubleReward() { Collect(2); }

void UICompletePanel::BackToMenu() {
    // Shares the flag with Collect, so whichever comes first leads on, and a second click or a
    // late video reward does nothing. This way out pays nothing.
    if (collected) return;
    collected = true;
    UIManager::Instance().LoadScene("界面");
}

void UICompletePanel::Collect(int times) {
    if (collected) return;
    collected = true;
    MediumManager& hub = MediumManager::Instance();
    // Cards are handed over once whatever `times` is; the factor applies to money and gold below.
    // With 600 money, Get adds 600 and the doubled reward 1200.
    for (const Ref<RewardItem>& item : _itemList)
        if (item && item->Owner().IsActive()) hub.RewardCardList.push_back(item->Card());
    if (!_itemList.empty()) hub.IsStageFinishedOpCard = true;
    PlayerData& player = Save().PlayerData.value();
    player.PlayerMoney += _moneyCount * times;
    player.PlayerGold += _goldCount * times;
    UIManager::Instance().LoadScene("界面");
    // Cleared at the end, after SendEndEvents and ShowBtns have read it for this battle.
    GameManager::Instance().IsTeachLevel = false;
}

}  // namespace qm
