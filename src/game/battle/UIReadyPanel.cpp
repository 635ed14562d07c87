/*
 * Runs the countdown at the start of a battle and the prompt for leaving one. Entering the
 * countdown takes the controls away and starts a chain of routines: SetUp waits out the frame,
 * SetMyData fills in the mode, and TimerCtrl counts, plays the start effect and closes the panel.
 * OnExit then marks the battle as started and returns the controls. The prompt sends a yes through
 * the interstitial callback to YesClick, which reports the quit before it resets the shared state
 * and loads the next scene.
 */
#include "game/battle/UIReadyPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/HudRules.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(UIReadyPanel);
QM_COMPONENT(UIQuitTipsPanel);

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kRingTurnSeconds = 1;
constexpr float kEffectSeconds = 2;
constexpr float kReferenceWidth = 1920;
constexpr int kRussian = 30;
const Vec3 kEffectAngles{-90, 0, 0};

// Falls back to SINGLE_MODE while no save is loaded, so callers need no null check of their own.
GameEnum SavedMode() {
    const SaveData* save = GameManager::Instance().save;
    return save ? static_cast<GameEnum>(save->GameEnum) : GameEnum::SINGLE_MODE;
}

}  // namespace

void UIReadyPanel::Describe(Fields<UIReadyPanel>& fields) {
    fields.Add("_modeParent", &UIReadyPanel::_modeParent);
    fields.Add("_timerBG", &UIReadyPanel::_timerBG);
    fields.Add("_timerText", &UIReadyPanel::_timerText);
    fields.Add("_modeText", &UIReadyPanel::_modeText);
    fields.Add("_startEffect", &UIReadyPanel::_startEffect);
}

// `exited` has to be cleared here, or the next OnExit would return early and the battle would
// never be marked as started.
void UIReadyPanel::OnEnter() {
    exited = false;
    Owner().SetActive(true);
    Owner().SetLocalPosition(kZero);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(1);
    TweenAlpha(&group, 1, kFadeInSeconds);
    StartRoutine(SetUp());
    if (InitGameManager::instance) InitGameManager::instance->DisableOperate();
}

// A repeated exit returns at once, so the start flag and the controls are switched no more than
// once between two entries.
void UIReadyPanel::OnExit() {
    if (exited) return;
    exited = true;
    if (Ref<CanvasGroup> group = Owner().GetBelow<CanvasGroup>(Search::IncludeInactive)) group->SetAlpha(0);
    Owner().SetActive(false);
    Log::Info("StartGame");
    GameManager::Instance().IsStart = true;
    if (InitGameManager::instance) InitGameManager::instance->EnableOperate();
}

void UIReadyPanel::ClosePanel() { UIBase::ClosePanel(); }

Routine UIReadyPanel::SetUp() {
    co_await EndOfFrame();
    const SaveData* save = GameManager::Instance().save;
    // The font family is chosen before SetMyData puts the text in. The save and its system data
    // may both be absent, and the label then keeps its own font.
    if (_modeText && save && save->SystemData && save->SystemData->Language == kRussian)
        _modeText->style.family = FontFamily::Plain;
    SetMyData();
}

void UIReadyPanel::SetMyData() {
    const GameEnum mode = SavedMode();
    // The children stand in the order of GameEnum: the child whose index equals the mode's number
    // is shown and the rest are hidden. Adding or reordering modes means doing the same to the
    // children.
    if (_modeParent)
        for (int i = 0; i < _modeParent->ChildCount(); ++i)
            _modeParent->Child(i).SetActive(i == static_cast<int>(mode));
    // A mode without a text id leaves the label as it was.
    if (const std::optional<std::string> id = hud::ModeTextId(mode); id && _modeText)
        _modeText->SetText(MediumManager::Instance().GetLocalText(*id));
    // Linear easing keeps the ring at an even 180 degrees a second; an eased turn would slow down
    // and speed up at each loop.
    if (_timerBG)
        TweenLocalAngles(_timerBG, {0, 0, 180}, kRingTurnSeconds)
            .SetEase(Ease::Linear)
            .Relative()
            .SetLoops(-1, LoopKind::Restart);
    StartRoutine(TimerCtrl());
}

// Shows the number, then waits, sounds and lowers it. From 1 it shows 1, waits a second, plays the
// countdown sound, shows 0 and leaves the loop, so the start sound follows directly on the last
// countdown sound.
Routine UIReadyPanel::TimerCtrl() {
    _timer = 1;
    if (_timerText) _timerText->SetNumber(static_cast<int>(_timer));
    while (_timer > 0) {
        co_await Seconds(1);
        AudioManager::Instance().PlaySound(AudioType::countdown);
        _timer -= 1;
        if (_timerText) _timerText->SetNumber(static_cast<int>(_timer));
    }
    if (_timerBG) Show(_timerBG->Parent(), false);
    Show(_modeParent, false);
    if (_modeText) Show(_modeText->Owner().Parent(), false);
    PlayStartEffect();
    AudioManager::Instance().PlaySound(AudioType::startGame);
    ClosePanel();
}

// The effect hangs two levels above the panel, because OnExit deactivates the panel's object and
// would hide a child of it. Without that ancestor or a template the battle starts without the
// effect.
void UIReadyPanel::PlayStartEffect() {
    const Ref<Object> parent = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
    if (!_startEffect || !parent) return;
    GameObjectPool& pool = GameObjectPool::Instance();
    Object& effect = pool.CreateObject(_startEffect, *parent);
    effect.SetLocalAngles(kEffectAngles);
    // The scale follows the screen's width: 100 at 1920 pixels, 50 at 960.
    effect.SetLocalScale(100.f * static_cast<float>(App::Current().screenSize.x) / kReferenceWidth);
    effect.SetActive(true);
    pool.CloseGameObjectDelay(&effect, kEffectSeconds);
}

void UIQuitTipsPanel::Describe(Fields<UIQuitTipsPanel>& fields) {
    fields.Add("_yesBtn", &UIQuitTipsPanel::_yesBtn);
    fields.Add("_noBtn", &UIQuitTipsPanel::_noBtn);
}

// The clicks are wired here and not in OnEnter, so opening the panel again does not add a second
// handler.
void UIQuitTipsPanel::Awake() {
    if (_yesBtn) UIEventListener::GET(*_yesBtn).OnClick.Add(this, [this](Object&) { Yes(); });
    if (_noBtn) UIEventListener::GET(*_noBtn).OnClick.Add(this, [this](Object&) { No(); });
}

// Scale alone shows and hides this panel; its active state is not touched.
void UIQuitTipsPanel::OnEnter() { Owner().SetLocalScale(1); }

void UIQuitTipsPanel::OnExit() { Owner().SetLocalScale(0); }

// Popping as well as hiding: a hidden panel left on top would refuse every pop of the panels below it.
void UIQuitTipsPanel::ClosePanel() {
    Owner().SetLocalScale(0);
    UIBase::ClosePanel();
}

// The manager reports the top panel by name, hence the comparison with the name of this panel's
// object. A prompt that lies under another panel is left as it is.
void UIQuitTipsPanel::CloseIfOpen() {
    const Ref<UIBase> panel = UIManager::Instance().GetUI(UIPanelType::UIQuitTipsPanel);
    if (panel && UIManager::Instance().GetTopPanel() == panel->Owner().Name()) panel->ClosePanel();
}

// The callback holds a Ref and tests it when it runs, since the panel may be gone by the time the
// interstitial ends. It is set before the interstitial is shown, so that it is in place whenever
// the answer comes.
void UIQuitTipsPanel::Yes() {
    MediumManager& hub = MediumManager::Instance();
    const Ref<UIQuitTipsPanel> self = this;
    hub.InterstitialCallBack = [self] {
        if (self) self->YesClick();
    };
    hub.ShowInterstitial();
}

// Undoes what holds the player while the prompt is open: control is enabled and the touch HUD
// shown again. Without a battle only the panel closes.
void UIQuitTipsPanel::No() {
    if (const Ref<InitGameManager> battle = InitGameManager::instance) {
        battle->disableControl = false;
        if (battle->TouchHUD) battle->TouchHUD->Owner().SetActive(true);
    }
    ClosePanel();
}

void UIQuitTipsPanel::YesClick() {
    GameManager& state = GameManager::Instance();
    MediumManager& hub = MediumManager::Instance();
    SaveData& save = SaveData::Instance();
    const GameEnum mode = static_cast<GameEnum>(save.GameEnum);
    // Gathered before IsTeachLevel is cleared further down, because the choice of events depends
    // on it.
    const hud::QuitFacts facts{.stage = hub.SelectStageID,
                               .mission = hub.SelectMissionID,
                               .matchStartTimes = save.MatchGameStartTimes,
                               .matchLevel = save.MatchLevel,
                               .roundCount = state.RoundCount,
                               .teachLevel = state.IsTeachLevel};
    for (const hud::QuitEvent& event : hud::QuitEvents(mode, facts)) {
        // Sent as whole seconds: 83.6 becomes "84".
        const double seconds = DateTime::Now().SecondsSince(hub.LastEnterTime);
        AnalyticsManager::Instance().SendEvent(event.name, {{"id", event.id},
                                                            {"next_stage_id", event.nextId},
                                                            {"time", Format("{:.0f}", seconds)},
                                                            {"result", "-1"},
                                                            {"reason", event.reason},
                                                            {"power_ok", "0"}});
    }
    state.IsTeachLevel = false;
    // Resizing cuts from the back, so the entries at the front of the list are the ones kept.
    if (mode == GameEnum::CHICKEN_MODE && save.CollectEquipList)
        save.CollectEquipList->resize(hud::KeptAfterQuit(save.CollectEquipList->size()));
    if (state.IsMatching) state.IsFinished = true;
    UIManager::Instance().LoadScene("界面");
}

}  // namespace qm
