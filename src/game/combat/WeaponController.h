// The root of the first-person player: it links the weapon manager and the view that a death leaves behind.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace qm {

class WeaponManager;

class WeaponController : public Component {
public:
    static void Describe(Fields<WeaponController>& fields);

    Ref<WeaponManager> weaponManager;
    /// The death view; the battle makes a copy at each death.
    Asset<Template> deathObj;
};

/// On the death view: after a second, shows the bot that made the kill from behind and above, for 5 seconds.
class DeathCameraCtrl : public Component {
public:
    static void Describe(Fields<DeathCameraCtrl>& fields);

    Ref<Object> _target;
    bool isFollowing = false;
    Vec3 _offSet{0, 1.5f, -1};
    Vec3 _initPos{};
    Quat _initRot{1, 0, 0, 0};
    Ref<Object> _initParent;

private:
    void OnEnable() override;
    void LateUpdate() override;
    Routine FollowKiller();
    void Follow(Object& target);
    void ReturnHome();

    static constexpr float kFollowSeconds = 5;
};

}  // namespace qm
