// The common base of what the player holds in the hands, and the tuning record that every gun carries.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace qm {

/// How a gun handles. The table's weapon kind picks the crosshair instead.
enum class WeaponType { NONE, PISTOL, SHOTGUN, SMG, SR };

/// A gun's effects and kind, shared by all guns of one template.
struct WeaponStats {
    static void Describe(Fields<WeaponStats>& fields);

    WeaponType weaponType = WeaponType::NONE;
    /// Rewritten whenever the gun refreshes its damage.
    float bulletDamage = 0;
    Asset<AudioClip> shotSound;
    Asset<AudioClip> reloadSound;
    float shotRateFactor = 1;
    float shotErrorRate = 0;
    Asset<Template> muzzleFlash;
    /// The tracer.
    Asset<Template> shot;
    Asset<Template> sparks;
    Asset<Template> bulletHole;
    Asset<Template> bulletCasing;
};

/// A hand-held weapon: a gun or a thrown item.
class WeaponScript : public Component {
public:
    static void Describe(Fields<WeaponScript>& fields);

    /// Puts the weapon away; the manager deactivates it when the put-away clip has played.
    virtual void TakeDown() {}

    Ref<Animator> animator;

protected:
    void Awake() override;
};

}  // namespace qm
