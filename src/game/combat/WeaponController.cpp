/*
 * Shows the player's killer for a while after a death. Once enabled, the death view becomes the
 * battle's PlayMainCamera and starts FollowKiller, which finds the bot by its recorded id and
 * passes it to Follow; LateUpdate then places the camera each frame while the target exists. The
 * static shown lets one view run at a time, and only the view that still holds the main camera
 * gives it back.
 */
#include "game/combat/WeaponController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/WeaponManager.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"

namespace qm {

QM_COMPONENT(WeaponController);
QM_COMPONENT(DeathCameraCtrl);

namespace {

constexpr float kLookFromBehind = 2;
constexpr Vec3 kLookFromAbove{0, 3.5f, 0};
constexpr Vec3 kLookAtChest{0, 1, 0};

}  // namespace

void WeaponController::Describe(Fields<WeaponController>& fields) {
    fields.Add("weaponManager", &WeaponController::weaponManager);
    fields.Add("deathObj", &WeaponController::deathObj);
}

void DeathCameraCtrl::Describe(Fields<DeathCameraCtrl>&) {}

void DeathCameraCtrl::OnEnable() {
    // Leaves before touching PlayMainCamera, so the first view keeps the camera when this one
    // goes.
    if (shown && &*shown != this) {
        Owner().Destroy();
        return;
    }
    shown = Get<DeathCameraCtrl>();
    // The home pose must be saved before Follow detaches the view, as ReturnHome restores it
    // relative to this parent.
    _initParent = Owner().Parent();
    _initPos = Owner().LocalPosition();
    _initRot = Owner().LocalRotation();
    isFollowing = false;
    if (const Ref<InitGameManager> battle = InitGameManager::instance) battle->PlayMainCamera = Owner();
    StartRoutine(FollowKiller());
}

void DeathCameraCtrl::OnDisable() {
    if (shown && &*shown == this) shown = nullptr;
    ReleaseMainCamera();
}

void DeathCameraCtrl::ReleaseMainCamera() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (battle && battle->PlayMainCamera && &*battle->PlayMainCamera == &Owner())
        battle->PlayMainCamera = battle->PlayerViewCamera;
}

Routine DeathCameraCtrl::FollowKiller() {
    co_await Seconds(1);
    const Ref<InitGameManager> battle = InitGameManager::instance;
    // Without a battle the id is 0, which FindKiller turns down, so the camera goes back after the
    // first second.
    const Ref<Object> killer = FindKiller(battle ? battle->QPlayerUid : 0);
    Log::Info("修改相机位置：{}", killer ? killer->Name() : std::string());
    if (!killer) {
        ReleaseMainCamera();
        co_return;
    }
    Follow(*killer);
    co_await Seconds(kFollowSeconds);
    // When the battle ends during the follow, the view stays on the killer.
    if (battle && battle->IsGameFinished) co_return;
    ReleaseMainCamera();
    Owner().Destroy();
}

Ref<Object> DeathCameraCtrl::FindKiller(int uid) {
    if (uid < Roster::kPlayerUid) return nullptr;
    for (const Ref<MonsterAgent>& agent : Scene::FindComponents<MonsterAgent>())
        if (agent->playerInfo && agent->playerInfo->UID == uid) return agent->Owner();
    return nullptr;
}

void DeathCameraCtrl::Follow(Object& target) {
    _target = target;
    Owner().SetParent(nullptr);
    isFollowing = true;
}

void DeathCameraCtrl::LateUpdate() {
    if (!isFollowing) return;
    if (!_target) {
        ReturnHome();
        return;
    }
    // For a target at the origin facing (0, 0, 1), the camera stands at (0, 3.5, -2) and looks at
    // (0, 1, 0).
    Owner().SetPosition(_target->Position() - _target->Forward() * kLookFromBehind + kLookFromAbove);
    Owner().LookAt(_target->Position() + kLookAtChest);
}

void DeathCameraCtrl::ReturnHome() {
    isFollowing = false;
    // The parent comes first, because the saved position and rotation are local to it.
    Owner().SetParent(_initParent, Keep::Local);
    Owner().SetLocalPosition(_initPos);
    Owner().SetLocalRotation(_initRot);
}

}  // namespace qm
