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
    void OnDisable() override;
    void LateUpdate() override;
    Routine FollowKiller();
    /// The bot whose participant id the battle recorded as the killer; none below 1000.
    static Ref<Object> FindKiller(int uid);
    void Follow(Object& target);
    void ReturnHome();
    /// Gives the player's own camera back, unless another view has taken over since.
    void ReleaseMainCamera();

    /// The death view on show; a second one while it lives removes itself.
    static inline Ref<DeathCameraCtrl> shown;

    static constexpr float kFollowSeconds = 5;
};

}  // namespace qm
