/*
 * Polls the network each frame and acts only on changes, with tet remembering the last state
 * handled. A loss stops the battle and pushes the panel; the return resets tet and loads the menu
 * scene.
 */
#include "game/services/Ping.h"

#include "engine/platform/Ports.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(Ping);
QM_COMPONENT(UIPINGPanle);

bool Ping::IsWatchedScene() {
    const std::string& scene = Scene::Name();
    return !scene.empty() && scene != "Start" && scene != "LoadingScene";
}

void Ping::Update() {
    if (!IsWatchedScene()) return;
    const bool reachable = Ports::Current().network->GetReachability() != Reachability::NotReachable;
    // The second test catches a panel that has gone while the loss lasts; without it the new scene
    // would stay uncovered.
    if (!reachable && (tet == 1 || !lossPanel)) {
        HandleLoss();
    } else if (reachable && tet == 0) {
        HandleReturn();
    }
}

void Ping::HandleLoss() {
    tet = 0;
    // Null outside a battle, where there is nothing to stop.
    if (InitGameManager::instance) InitGameManager::instance->StopPing();
    UIManager& panels = UIManager::Instance();
    panels.PushPanel(UIPanelType::PINGPanel);
    lossPanel = panels.GetUI(UIPanelType::PINGPanel);
}

void Ping::HandleReturn() {
    tet = 1;
    lossPanel = nullptr;
    // A tournament fight cut short by the network counts as left, as one that the player quits.
    GameManager& state = GameManager::Instance();
    if (state.IsMatching) state.IsFinished = true;
    UIManager::Instance().LoadScene("界面");
}

void UIPINGPanle::Start() {
    if (_Internet) TweenColor(_Internet, kWhite, kPulseSeconds).Unscaled().SetLoops(kForever, LoopKind::Yoyo);
    if (_spinner) {
        // A relative full turn at linear speed ends where it began, so the endless loops join
        // without a jerk.
        TweenLocalAngles(_spinner, {0, 0, -360}, kTurnSeconds)
            .Relative()
            .SetEase(Ease::Linear)
            .Unscaled()
            .SetLoops(kForever);
    }
}

}  // namespace qm
