/*
 * Turns the state of a battle into what the player sees, and turns scores and the clock into a win
 * or a loss. Start binds the model and reads the mode, then InitDisPlay fills both the model and
 * the widgets. After that the model's notices come back through Display, which redraws the
 * matching part and asks the hud rules whether the battle is over. The match clock runs beside
 * this as a routine and reaches End through a similar check. Freeze, level, streak and feed
 * updates arrive through EventCenter instead, and are listened to only while the HUD is enabled.
 */
#include "game/battle/BattleHUD.h"

#include "engine/input/Input.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/HudRules.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/UIMutilInfoPanel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(BattleHUD);

namespace {

constexpr float kFreezeFadeSeconds = 0.25f;
constexpr float kFollowSeconds = 0.5f;  // the trailing health bar catches up in this time
constexpr float kTitleInSeconds = 0.5f, kTitleHoldSeconds = 2, kTitleOutSeconds = 0.25f;
constexpr int kDeathMoneyPerKill = 100, kDeathGoldPerKill = 3;
constexpr int kDefenseMoneyPerKill = 10, kDefenseCardsPerKill = 5;
constexpr int kChickenOpponents = 99;
// The mouse is captured in a battle, so the scoreboard toggle has a key.
constexpr Key kScoreboardKey = Key::P;

// Say, Fill and ShowPips skip an unset widget, so callers can write to the widgets of a mode
// without checking each one.
void Say(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Fill(const Ref<Image>& image, float value) {
    if (image) image->SetFill(value);
}

// Switches on the first `shown` children and switches off the rest, up to hud::kPips. With shown =
// 3, children 0 to 2 are on; children past the limit are left as they are.
void ShowPips(const Ref<Object>& parent, int shown) {
    if (!parent) return;
    for (int k = 0; k < std::min(parent->ChildCount(), hud::kPips); ++k) parent->Child(k).SetActive(k < shown);
}

// OnEnable and OnDisable both build their callbacks through these helpers, so that adding and
// removing name the same method and object. A new event needs its line in both.
CallBack<bool> FreezeListener(BattleHUD& hud) { return CallBack<bool>::Of<&BattleHUD::ShowOrHideFreezeEffect>(hud); }
CallBack<int> LevelListener(BattleHUD& hud) { return CallBack<int>::Of<&BattleHUD::ReflashZombieUnlessLevelInfo>(hud); }
CallBack<> MoneyListener(BattleHUD& hud) { return CallBack<>::Of<&BattleHUD::FreshDeathModeMoneyShow>(hud); }

}  // namespace

// Pairs fields with string keys, which are separate from the member names: renaming a member does
// not change its key. Fields that are missing here, such as tr_CrossHair, battleData and
// _gameEnum, get their values in Start.
void BattleHUD::Describe(Fields<BattleHUD>& fields) {
    fields.Add("_singleTop", &BattleHUD::_singleTop);
    fields.Add("_zombieTop", &BattleHUD::_zombieTop);
    fields.Add("_mutilTop", &BattleHUD::_mutilTop);
    fields.Add("_deathTop", &BattleHUD::_deathTop);
    fields.Add("_zombieTopUnless", &BattleHUD::_zombieTopUnless);
    fields.Add("_zombieTopDefense", &BattleHUD::_zombieTopDefense);
    fields.Add("_mutil", &BattleHUD::_mutil);
    fields.Add("single_EnemyCount", &BattleHUD::single_EnemyCount);
    fields.Add("zombie_EnemyCount", &BattleHUD::zombie_EnemyCount);
    fields.Add("Image_EnemyProgress", &BattleHUD::Image_EnemyProgress);
    fields.Add("zombie_LevelCount", &BattleHUD::zombie_LevelCount);
    fields.Add("Image_EnemyUnlessProgress", &BattleHUD::Image_EnemyUnlessProgress);
    fields.Add("mutil_BlueCount", &BattleHUD::mutil_BlueCount);
    fields.Add("mutil_RedCount", &BattleHUD::mutil_RedCount);
    fields.Add("mutil_TotalCount", &BattleHUD::mutil_TotalCount);
    fields.Add("mutil_Timer", &BattleHUD::mutil_Timer);
    fields.Add("_redProgressBg", &BattleHUD::_redProgressBg);
    fields.Add("_buleProgressBg", &BattleHUD::_buleProgressBg);
    fields.Add("_death_Timer", &BattleHUD::_death_Timer);
    fields.Add("_streakKillCount", &BattleHUD::_streakKillCount);
    fields.Add("_deathModeMoneyText", &BattleHUD::_deathModeMoneyText);
    fields.Add("_deathModeGoldText", &BattleHUD::_deathModeGoldText);
    fields.Add("_defenseMoney", &BattleHUD::_defenseMoney);
    fields.Add("_defenseCard", &BattleHUD::_defenseCard);
    fields.Add("_defenseKillCount", &BattleHUD::_defenseKillCount);
    fields.Add("_defenseEnemyLevel", &BattleHUD::_defenseEnemyLevel);
    fields.Add("_missionTitle", &BattleHUD::_missionTitle);
    fields.Add("image_Blood", &BattleHUD::image_Blood);
    fields.Add("image_Follow", &BattleHUD::image_Follow);
    fields.Add("_hPText", &BattleHUD::_hPText);
    fields.Add("image_DamageEffect", &BattleHUD::image_DamageEffect);
    fields.Add("image_FreezeEffect", &BattleHUD::image_FreezeEffect);
    fields.Add("_killSettleParent", &BattleHUD::_killSettleParent);
    fields.Add("isMocking", &BattleHUD::isMocking);
}

void BattleHUD::OnEnable() {
    EventCenter::AddListener(EventTypeEnum::ShowOrHideFreezeEffect, FreezeListener(*this));
    EventCenter::AddListener(EventTypeEnum::ReflashZombieUnlessLevelInfo, LevelListener(*this));
    EventCenter::AddListener(EventTypeEnum::FreshDeathModeMoneyShow, MoneyListener(*this));
    ListenToFeed(true);
}

// The model's listener is not dropped here. It is added in Start and removed in OnDestroy, so a
// disabled HUD still follows the model.
void BattleHUD::OnDisable() {
    EventCenter::RemoveListener(EventTypeEnum::ShowOrHideFreezeEffect, FreezeListener(*this));
    EventCenter::RemoveListener(EventTypeEnum::ReflashZombieUnlessLevelInfo, LevelListener(*this));
    EventCenter::RemoveListener(EventTypeEnum::FreshDeathModeMoneyShow, MoneyListener(*this));
    ListenToFeed(false);
}

void BattleHUD::OnDestroy() {
    // battleData is a raw pointer into the battle manager. It is used only if the manager still
    // exists and still holds that same model; otherwise the model may be gone, and its listener
    // list with it.
    if (battleData && InitGameManager::instance && InitGameManager::instance->battleData.get() == battleData)
        battleData->RemovePropertyChanged(listenerId);
}

void BattleHUD::Awake() {
    if (_mutil) _mutil->clicked.Add(this, &BattleHUD::OnToggle);
}

void BattleHUD::Start() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (battle) battleData = battle->battleData.get();
    const SaveData* save = GameManager::Instance().save;
    // The mode must be known before InitDisPlay, ShowTopBar and the opening taunts, which all
    // branch on it. Without a save it is SINGLE_MODE.
    _gameEnum = save ? static_cast<GameEnum>(save->GameEnum) : GameEnum::SINGLE_MODE;
    if (battleData) {
        // The listener holds a Ref and tests it on each call, so a notice that comes after the HUD
        // is gone does nothing.
        const Ref<BattleHUD> self = this;
        listenerId = battleData->AddPropertyChanged([self](BattleDataModel&, const PropertyChangedEventArgs& args) {
            if (self) self->Display(args.PropertyName);
        });
        // Runs after the listener is added, so that the values it sets already pass through
        // Display.
        InitDisPlay();
    }
    // Prepares the row template and the pool before the opening taunts start, since their rows
    // come from these.
    InitKillItem();
    StartRoutine(StartGamePhiz());
    if (battle && battle->FPSController) tr_CrossHair = battle->FPSController->FindBelow("Canvas/CrossHair");
    if (tr_CrossHair) tr_CrossHair->SetActive(false);
    ShowTopBar(_gameEnum);
    if (_mutil) _mutil->Owner().SetActive(HasScoreboard(_gameEnum));
}

bool BattleHUD::HasScoreboard(GameEnum mode) {
    return mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE || mode == GameEnum::MATCH_MODE;
}

void BattleHUD::Update() {
    if (Input::WasPressed(kScoreboardKey) && HasScoreboard(_gameEnum)) OnToggle();
}

// Over the ready countdown the board would keep it from closing; once the battle is over the board leads on to the
// result by itself, and the toggle would only stop it.
void BattleHUD::OnToggle() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (battle && !battle->IsGameFinished && GameManager::Instance().IsStart) MutiltopClick();
}

void BattleHUD::ShowTopBar(GameEnum mode) {
    // By mode: plain, zombie, rank, survival, death, defence, tournament, collect-and-survive.
    const Ref<Object> bars[] = {_singleTop, _zombieTop,        _mutilTop, _zombieTopUnless,
                                _deathTop,  _zombieTopDefense, _mutilTop, _zombieTop};
    // The mode is the index into the table, so the table must keep the order of the enum's values.
    // A negative mode wraps to a huge index and is rejected by the same test as one past the end.
    const auto index = static_cast<std::size_t>(mode);
    if (index >= std::size(bars)) throw std::out_of_range(Format("no top bar for mode {}", static_cast<int>(mode)));
    // Hides everything first and shows the chosen bar last. Two bars stand in the table twice, so
    // hiding "the others" entry by entry could hide the chosen one through its second entry.
    for (const Ref<Object>& bar : bars)
        if (bar) bar->SetActive(false);
    if (bars[index]) bars[index]->SetActive(true);
}

void BattleHUD::InitDisPlay() {
    BattleDataModel& model = *battleData;
    // Must come before SetPlayerHp: that call can notify at once, and OnHealth then measures the
    // health against PlayerPropValue.health.
    model.PlayerPropValue = MediumManager::Instance().GetPlayerFinalPropValue();
    // The model starts at -1, so on a new model this notifies and draws the kill count while the
    // total is not set yet. The modes that show a total therefore draw again below.
    model.SetKillCount(0);
    // A change of TotalCount reaches Display but matches no branch there, so it redraws nothing by
    // itself.
    model.SetTotalCount(EnemyDemo::instance ? EnemyDemo::instance->EnemyCount : 0);
    model.SetPlayerHp(model.PlayerPropValue.health);
    const int left = model.TotalCount() - model.KillCount();
    switch (_gameEnum) {
        case GameEnum::SINGLE_MODE:
            Say(single_EnemyCount, std::to_string(left));
            break;
        case GameEnum::ZOMBIE_MODE: {
            // Draws the count again, now with the real total; the notice from SetKillCount came
            // too early for it.
            OnKillCount();
            const MediumManager& hub = MediumManager::Instance();
            Say(_missionTitle, Format("MISSION {}-{}", hub.SelectStageID, hub.SelectMissionID));
            StartRoutine(ShowZombieMissionTitle());
            break;
        }
        case GameEnum::SURVIVAL_MODE:
            Say(zombie_LevelCount, "1");
            Fill(Image_EnemyUnlessProgress, static_cast<float>(hud::kWaveKills - model.KillCount()) / hud::kWaveKills);
            break;
        case GameEnum::DEATH_MODE:
            for (const Ref<Text>& text : {_deathModeMoneyText, _deathModeGoldText, _streakKillCount}) Say(text, "0");
            StartRoutine(MutilTimerDown());
            break;
        case GameEnum::SPDEFENCE_MODE:
            for (const Ref<Text>& text : {_defenseMoney, _defenseCard, _defenseKillCount}) Say(text, "0");
            Say(_defenseEnemyLevel, "LEVEL 1");
            break;
        case GameEnum::CHICKEN_MODE:
            // Replaces the total taken from the spawner. OnKillCount then shows 99 left and a full
            // bar, as 99 / 99 = 1.
            model.SetTotalCount(kChickenOpponents);
            OnKillCount();
            if (InitGameManager::instance) InitGameManager::instance->FreshChickenCollectEquipProp();
            break;
        case GameEnum::MULTIPLAY_MODE:
        case GameEnum::MATCH_MODE:
            Say(mutil_BlueCount, "00");
            Say(mutil_RedCount, "00");
            Say(mutil_TotalCount, std::to_string(GameManager::Instance().MatchKillTotalCount));
            // The clock starts with the display and does not wait for IsStart, unlike the mission
            // title.
            StartRoutine(MutilTimerDown());
            break;
    }
}

// The strings must match the names that the model's setters pass to UpdateProperty; an unknown
// name is ignored without an error.
void BattleHUD::Display(const std::string& propertyName) {
    if (!battleData) return;
    if (propertyName == "KillCount") {
        // The count is drawn before the outcome is checked, so the deciding kill is on screen when
        // the battle ends.
        OnKillCount();
        const hud::Outcome outcome = hud::OnKillCount(_gameEnum, battleData->TotalCount(), battleData->KillCount());
        if (outcome != hud::Outcome::None) End(outcome == hud::Outcome::Victory);
    } else if (propertyName == "PlayerHp") {
        OnHealth();
    } else if (propertyName == "RedKillCount") {
        OnSideScore(false);
    } else if (propertyName == "BlueKillCount") {
        OnSideScore(true);
    }
}

void BattleHUD::OnKillCount() {
    const int kills = battleData->KillCount();
    const int left = battleData->TotalCount() - kills;
    switch (_gameEnum) {
        case GameEnum::SINGLE_MODE:
            Say(single_EnemyCount, std::to_string(left));
            break;
        case GameEnum::ZOMBIE_MODE:
        case GameEnum::CHICKEN_MODE:
            Say(zombie_EnemyCount, std::to_string(left));
            // The bar shows the share still alive: with a total of 20 and 5 kills, 15 / 20 fills
            // it to 0.75. A total of zero or less gives an empty bar instead of a division by
            // zero.
            Fill(Image_EnemyProgress,
                 battleData->TotalCount() > 0 ? static_cast<float>(left) / battleData->TotalCount() : 0);
            break;
        case GameEnum::SURVIVAL_MODE:
            // The bar runs from full at no kills to empty at hud::kWaveKills. The cast comes
            // before the division, which would otherwise drop the fraction.
            Fill(Image_EnemyUnlessProgress, static_cast<float>(hud::kWaveKills - kills) / hud::kWaveKills);
            break;
        case GameEnum::SPDEFENCE_MODE:
            Say(_defenseKillCount, std::to_string(kills));
            // Both rewards are worked out from the kill count each time and not added up: 7 kills
            // show 70 money and 35 cards.
            Say(_defenseMoney, std::to_string(kDefenseMoneyPerKill * kills));
            Say(_defenseCard, std::to_string(kDefenseCardsPerKill * kills));
            break;
        // The other modes show no count here; MULTIPLAY_MODE, DEATH_MODE and MATCH_MODE are scored
        // by side in OnSideScore.
        default:
            break;
    }
}

void BattleHUD::OnHealth() {
    const float fill = hud::HealthFill(battleData->PlayerHp(), battleData->PlayerPropValue.health);
    Fill(image_Blood, fill);
    if (image_Follow) {
        // A second hit can land within the half second of the first. Stopping the old tween keeps
        // two of them from driving the same fill, and the new one starts from where the bar
        // stands.
        KillTweens(image_Follow);
        TweenFill(image_Follow, fill, kFollowSeconds).SetEase(Ease::Linear);
    }
    Say(_hPText, hud::HealthText(battleData->PlayerHp()));
}

void BattleHUD::OnSideScore(bool blue) {
    const int count = blue ? battleData->BlueKillCount() : battleData->RedKillCount();
    const int target = GameManager::Instance().MatchKillTotalCount;
    Say(blue ? mutil_BlueCount : mutil_RedCount, hud::PadTwo(count));
    ShowPips(blue ? _buleProgressBg : _redProgressBg, hud::PipsShown(count, target));
    const hud::Outcome outcome = hud::OnSideScore(_gameEnum, blue, count, target);
    // The battle may end here, before the broadcast and the spawner's updates. Those still run for
    // the deciding kill, so code that handles them must cope with a finished battle.
    if (outcome != hud::Outcome::None) End(outcome == hud::Outcome::Victory);
    EventCenter::Broadcast(EventTypeEnum::FreshMutilInfo);
    if (const Ref<EnemyDemo> spawner = EnemyDemo::instance) {
        spawner->CheckAIKillCount();
        spawner->FreshAIMvpShow();
    }
}

void BattleHUD::End(bool victory) {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle) return;
    if (victory)
        battle->Victory();
    else
        battle->Defeat();
}

// DEATH_MODE has a clock of its own; the other modes share mutil_Timer. The result is null if that
// text is unset.
Text* BattleHUD::ClockText() const { return (_gameEnum == GameEnum::DEATH_MODE ? _death_Timer : mutil_Timer).Get(); }

Routine BattleHUD::MutilTimerDown() {
    const GameManager& state = GameManager::Instance();
    int minutes = state.MatchTimer, seconds = state.MatchSeconds;
    // The lambda refers to the routine's own locals. They live in the coroutine's frame and so
    // outlast each wait.
    const auto show = [this, &minutes, &seconds] {
        if (Text* text = ClockText()) text->SetText(hud::ClockText(minutes, seconds));
    };
    show();
    // A clock that starts at 0:00 skips the loop and is judged at once.
    while (minutes > 0 || seconds > 0) {
        co_await Seconds(1);
        // Borrows a minute when the seconds run out: 1:00 becomes 0 and -1, then 0:59. At 0:01 the
        // seconds reach 0 without a borrow, and the loop ends.
        if (--seconds < 0) {
            --minutes;
            seconds = 59;
        }
        show();
    }
    // The scores are read after the countdown, so that kills made during it count.
    const int blue = battleData ? battleData->BlueKillCount() : 0, red = battleData ? battleData->RedKillCount() : 0;
    const hud::Outcome outcome = hud::OnClockOut(_gameEnum, blue, red);
    if (outcome != hud::Outcome::None) End(outcome == hud::Outcome::Victory);
}

Routine BattleHUD::ShowZombieMissionTitle() {
    co_await Until([] { return GameManager::Instance().IsStart; });
    // Tested after the wait, because the title may be unset or may have gone by the time the
    // battle starts.
    if (!_missionTitle) co_return;
    Object& title = _missionTitle->Owner();
    title.SetActive(true);
    // The alpha is set to zero before the fade, so that the title does not flash at full strength.
    _missionTitle->SetAlpha(0);
    // The steps are chained by their completion: 0.5 s in, 2 s held as the delay of the second
    // tween, 0.25 s out. The object is switched off after 2.75 s in all.
    TweenAlpha(_missionTitle, 1, kTitleInSeconds).OnComplete(this, [this] {
        TweenAlpha(_missionTitle, 0, kTitleOutSeconds).SetDelay(kTitleHoldSeconds).OnComplete(this, [this] {
            if (_missionTitle) _missionTitle->Owner().SetActive(false);
        });
    });
}

void BattleHUD::MutiltopClick() {
    // isMocking is 1 while the scoreboard counts as open and 0 while it counts as closed; with
    // another value the call does nothing. The field is public, so code that changes it also
    // changes what the next click does.
    if (isMocking == 1) {
        isMocking = 0;
        // By name, and only from the top, so that no other panel is closed in its place.
        UIManager::Instance().PopPanel("UIMutilInfoPanel");
    } else if (isMocking == 0) {
        isMocking = 1;
        UIMutilInfoPanel::Open();
    }
}

void BattleHUD::ShowOrHideFreezeEffect(bool show) {
    if (image_FreezeEffect) TweenAlpha(image_FreezeEffect, show ? 1.f : 0.f, kFreezeFadeSeconds);
}

void BattleHUD::ReflashZombieUnlessLevelInfo(int level) {
    // Writes the labels of both modes that have levels, whatever the current mode is. The text
    // must keep the form of the "LEVEL 1" set in InitDisPlay.
    Say(zombie_LevelCount, std::to_string(level));
    Say(_defenseEnemyLevel, Format("LEVEL {}", level));
}

void BattleHUD::FreshDeathModeMoneyShow() {
    if (_gameEnum != GameEnum::DEATH_MODE || !InitGameManager::instance) return;
    const int streak = InitGameManager::instance->StreakKillCount;
    Say(_streakKillCount, std::to_string(streak));
    // Worked out from the current streak, not from all kills: a streak of 4 shows 400 money and 12
    // gold, and a streak reset to 0 shows 0 again.
    Say(_deathModeMoneyText, std::to_string(kDeathMoneyPerKill * streak));
    Say(_deathModeGoldText, std::to_string(kDeathGoldPerKill * streak));
}

}  // namespace qm
