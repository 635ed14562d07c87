/*
 * Connects two scene triggers and the fire-mode switch to the battle. The triggers pass their
 * event on only while a battle exists and is unfinished. ShootChangeCtrl keeps no mode of its own:
 * Toggle flips the saved flag and ApplyMode redraws from it.
 */
#include "game/battle/TriggerVolumes.h"

#include <cmath>

#include "engine/controls/Controls.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/battle/InitGameManager.h"
#include "game/data/SaveData.h"

namespace qm {

QM_COMPONENT(GameOverTrigger);
QM_COMPONENT(WarningTrigger);
QM_COMPONENT(ShootChangeCtrl);
QM_COMPONENT(TouchController);

namespace {
// Both triggers use the instance unchecked once this has returned true.
bool BattleRunning() { return InitGameManager::instance && !InitGameManager::instance->IsGameFinished; }
}  // namespace

void GameOverTrigger::OnTriggerEnter(Collider& other) {
    if (!BattleRunning()) return;
    Log::Info("游戏结束：{}", other.Owner().Name());
    InitGameManager::instance->Victory();
}

void WarningTrigger::OnTriggerEnter(Collider& other) {
    if (!BattleRunning()) return;
    Log::Info("触发警告：{}", other.Owner().Name());
    InitGameManager::instance->PlayWarningTip();
}

void ShootChangeCtrl::Describe(Fields<ShootChangeCtrl>& fields) {
    fields.Add("_changeBtn", &ShootChangeCtrl::_changeBtn);
    fields.Add("_thisFireImg", &ShootChangeCtrl::_thisFireImg);
    fields.Add("_thisMoveImg", &ShootChangeCtrl::_thisMoveImg);
    fields.Add("_changeBtnObj", &ShootChangeCtrl::_changeBtnObj);
    fields.Add("_leftFireBtn", &ShootChangeCtrl::_leftFireBtn);
}

void ShootChangeCtrl::Start() {
    // Keeps the distance without its sign, so 40 and -40 in the scene both give 40 and ApplyMode
    // chooses the side. It has to come before ApplyMode, which would otherwise work with 0 and
    // centre the knob.
    if (_changeBtn) _changeBtnPosInit = std::abs(_changeBtn->AnchoredPosition().x);
    ApplyMode();
}

void ShootChangeCtrl::ApplyMode() {
    const bool byButton = SaveData::Instance().ShootModeAuto;
    if (_changeBtn) _changeBtn->SetAnchoredPosition({byButton ? _changeBtnPosInit : -_changeBtnPosInit, 0});
    if (_thisFireImg) _thisFireImg->SetActive(byButton);
    if (_thisMoveImg) _thisMoveImg->SetActive(!byButton);
    if (_leftFireBtn) _leftFireBtn->SetActive(byButton);
}

void ShootChangeCtrl::Update() {
    if (_changeBtnObj) {
        const bool firing = Controls::Button("Fire3").IsHeld();
        // The two are equal when the switch shows during firing or hides without it, so SetActive
        // is called on a change and not every frame.
        if (firing == _changeBtnObj->IsActiveSelf()) _changeBtnObj->SetActive(!firing);
    }
    if (Controls::Button(Key::F).WasPressed()) Toggle();
}

void ShootChangeCtrl::Toggle() {
    SaveData& save = SaveData::Instance();
    save.ShootModeAuto = !save.ShootModeAuto;
    ApplyMode();
}

void TouchController::Describe(Fields<TouchController>& fields) {
    fields.Add("bulletText", &TouchController::bulletText);
    fields.Add("skillContent", &TouchController::skillContent);
}

}  // namespace qm
