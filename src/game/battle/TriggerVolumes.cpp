#include "game/battle/TriggerVolumes.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/battle/InitGameManager.h"

namespace qm {

QM_COMPONENT(GameOverTrigger);
QM_COMPONENT(WarningTrigger);
QM_COMPONENT(TouchController);

namespace {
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

void TouchController::Describe(Fields<TouchController>& fields) {
    fields.Add("bulletText", &TouchController::bulletText);
    fields.Add("skillContent", &TouchController::skillContent);
}

}  // namespace qm
