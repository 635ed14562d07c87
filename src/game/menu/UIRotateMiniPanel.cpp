/*
 * A press on the free button turns the wheel through a routine shared with the lucky wheel, then
 * pays out. Two flags guide it: one holds while the wheel turns and blocks closing, the other
 * marks the spin as used.
 */
#include "game/menu/UIRotateMiniPanel.h"

#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIRotatePanel.h"
#include "game/menu/WheelRules.h"

namespace qm {

QM_COMPONENT(UIRotateMiniPanel);

namespace {
constexpr int kFlyingGold = 4;
}  // namespace

void UIRotateMiniPanel::Describe(Fields<UIRotateMiniPanel>& fields) {
    fields.Add("btn_Close", &UIRotateMiniPanel::btn_Close);
    fields.Add("btn_Back", &UIRotateMiniPanel::btn_Back);
    fields.Add("btn_Free", &UIRotateMiniPanel::btn_Free);
    fields.Add("_panel", &UIRotateMiniPanel::_panel);
    fields.Add("_Turntable", &UIRotateMiniPanel::_Turntable);
    fields.Add("_Prize", &UIRotateMiniPanel::_Prize);
    fields.Add("_grayBtnSprite", &UIRotateMiniPanel::_grayBtnSprite);
}

// The lucky wheel's video is not heard here: it comes while this panel is hidden, and would leave it marked spinning.
void UIRotateMiniPanel::Start() {
    const auto close = [this](Object&) { ClosePanel(); };
    if (btn_Back) UIEventListener::GET(*btn_Back).OnClick.Add(this, close);
    if (btn_Close) UIEventListener::GET(*btn_Close).OnClick.Add(this, close);
    if (btn_Free) UIEventListener::GET(btn_Free->Owner()).OnClick.Add(this, [this](Object&) { Free(); });
}

void UIRotateMiniPanel::OnEnter() {
    ShowInPlace();
    GrowBody(_panel);
}

void UIRotateMiniPanel::Free() {
    if (isRotated) return;
    Rotate();
    // Nothing sets this back, hiding the panel included, so showing the same instance again gives
    // no second spin.
    isRotated = true;
}

void UIRotateMiniPanel::Rotate() {
    if (_isRotating || !_Turntable) return;
    if (btn_Free) btn_Free->SetSprite(_grayBtnSprite);
    AudioManager::Instance().PlaySound(AudioType::RotatePrize);
    _isRotating = true;
    // Starting from zero makes the stopping angle depend on the first turn alone, which is drawn
    // between kMiniLow and kMiniHigh.
    _Turntable->SetLocalAngles(kZero);
    StartRoutine(waitToRotate(wheel::FirstTurn(Random.Range(wheel::kMiniLow, wheel::kMiniHigh))));
}

Routine UIRotateMiniPanel::waitToRotate(float firstTurn) {
    co_await wheel::TurnDown(_Turntable, firstTurn);
    // Cleared only once the wheel has stopped, which lets the panel close again. The prize is a
    // constant and does not depend on the angle.
    _isRotating = false;
    GameManager::Instance().ChangePlayerGold(wheel::kMiniPrize, kFlyingGold, _Prize);
}

float UIRotateMiniPanel::TurntableAngle() const { return _Turntable ? _Turntable->LocalAngles().z : 0; }

void UIRotateMiniPanel::ClosePanel() {
    // Hiding the panel ends its routines. Closing in mid-spin would leave the gold unpaid and the
    // wheel marked as spinning.
    if (_isRotating) return;
    UIBase::ClosePanel();
    AudioManager::Instance().PlaySound(AudioType::click);
}

void UIRotateMiniPanel::OnExit() { HideAway(); }

}  // namespace qm
