/*
 * Plays the hints with tweens and routines that OnEnter or OnEnable starts. The text, number or
 * place to show comes from static fields, so a caller must set those before the panel is entered.
 * The three tips hide by scaling their object to zero and come back at scale one, while the
 * spinner pops itself through ClosePanel.
 */
#include "game/framework/TipPanels.h"

#include "engine/ui/UiTweens.h"

namespace qm {

QM_COMPONENT(TipsPanel);
QM_COMPONENT(PowerTipsPanel);
QM_COMPONENT(LightTipsPanel);
QM_COMPONENT(UIJuHuaPanel);

namespace {

void ShowWhole(const Ref<Image>& image, const Ref<Text>& text) {
    if (image) image->SetAlpha(1);
    if (text) text->SetAlpha(1);
}

}  // namespace

void TipsPanel::Describe(Fields<TipsPanel>& fields) {
    fields.Add("tipsText", &TipsPanel::tipsText);
    fields.Add("image", &TipsPanel::image);
}

void TipsPanel::Awake() { Owner().GetOrAdd<Rect>().SetAnchoredPosition({0, -750}); }

void TipsPanel::OnEnter() {
    if (tipsText) tipsText->Owner().GetOrAdd<mTextAdd>().SetValue(tipsStr, "");
    ShowWhole(image, tipsText);
    Owner().SetLocalScale(kOne);
    // A fade left over from the last show would go on lowering the alpha just set, then scale the
    // panel to zero.
    for (const Tween& fading : {twc1, twc2, twc3}) fading.Kill();
    if (tw.IsAlive()) {
        tw.Restart();
        return;
    }
    // The rise goes from -750 to -500 in one second; Fade then carries on to -450 in half a
    // second.
    tw = TweenAnchoredY(Owner().Get<Rect>(), -500, 1)
             .SetEase(Ease::OutExpo)
             .Unscaled()
             .Reusable()
             .OnComplete(this, [this] { Fade(); });
}

void TipsPanel::Fade() {
    if (image) twc1 = TweenAlpha(image, 0, 0.5f).Unscaled();
    if (tipsText) twc2 = TweenAlpha(tipsText, 0, 0.5f).Unscaled();
    // The move does the hiding, since it runs even where the image or the label is missing.
    twc3 = TweenAnchoredY(Owner().Get<Rect>(), -450, 0.5f).SetEase(Ease::InExpo).Unscaled().OnComplete(this, [this] {
        Owner().SetLocalScale(kZero);
    });
}

void PowerTipsPanel::Describe(Fields<PowerTipsPanel>& fields) {
    fields.Add("text", &PowerTipsPanel::text);
    fields.Add("image", &PowerTipsPanel::image);
}

void PowerTipsPanel::Awake() { Owner().GetOrAdd<Rect>().SetAnchoredPosition(kZero); }

void PowerTipsPanel::OnEnter() {
    const Ref<Rect> rect = Owner().Get<Rect>();
    // A negative number brings its own sign: 5 gives " +5", -5 gives " -5" and 0 gives " 0".
    const std::string change = tipsPower > 0 ? Format(" +{}", tipsPower) : Format(" {}", tipsPower);
    if (text) text->Owner().GetOrAdd<mTextAdd>().SetValue("1152", change);
    // Tweens of an earlier show must end before the values are put back, or they would overwrite
    // them.
    for (const Ref<Tracked>& target : {Ref<Tracked>(text), Ref<Tracked>(image), Ref<Tracked>(rect)}) {
        if (target) KillTweens(target);
    }
    Owner().SetLocalScale(kOne);
    ShowWhole(image, text);
    rect->SetAnchoredPosition(kZero);
    if (image) TweenAlpha(image, 0, 1).SetEase(Ease::InExpo);
    if (text) TweenAlpha(text, 0, 1).SetEase(Ease::InExpo);
    TweenAnchoredY(rect, tipsPower > 0 ? 300.f : -300.f, 1).SetEase(Ease::InExpo);
}

void LightTipsPanel::Awake() { Owner().GetOrAdd<Rect>().SetAnchoredPosition({0, -750}); }

void LightTipsPanel::OnEnter() {
    // Two blinks at once would switch the same frame on and off against each other.
    StopRoutines();
    StartRoutine(Blink());
}

void LightTipsPanel::OnExit() {
    StopRoutines();
    Owner().SetLocalScale(kZero);
}

Routine LightTipsPanel::Blink() {
    co_await NextFrame();
    Owner().SetLocalScale(kOne);
    if (!tipsImg) co_return;
    tipsImg->SetPosition(ShowPosition);
    if (const Ref<Rect> frame = tipsImg->Get<Rect>()) frame->SetSize(sizeDelta);
    // Four rounds of half a second: the frame ends inactive after two seconds.
    for (int i = 0; i < 4; ++i) {
        tipsImg->SetActive(true);
        co_await Seconds(0.25f);
        tipsImg->SetActive(false);
        co_await Seconds(0.25f);
    }
}

void UIJuHuaPanel::OnEnable() {
    if (JuHua) JuHua->SetLocalRotation(kNoRotation);
    After(6, [this] { ClosePanel(); });
}

void UIJuHuaPanel::Update() {
    // At -2 degrees about z a full turn takes 180 updates, so the speed follows the frame rate.
    if (JuHua) JuHua->SetLocalRotation(JuHua->LocalRotation() * Euler(vector.x, vector.y, vector.z));
}

}  // namespace qm
