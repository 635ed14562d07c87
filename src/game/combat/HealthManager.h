// What everything that can be hurt carries. Whatever hurts (shots, strokes, blasts, volumes, burns) goes through one of
// the two `TakeDamage` calls, naming the attacker by participant id so that the receiver can credit the kill.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace qm {

/// In itself it takes no harm: the player's and the enemies' health override both calls.
class HealthManager : public Component {
public:
    struct DamageInfo {
        DamageInfo(Vec3 location, Vec3 direction, float damage, Ref<Collider> bodyPart, Ref<Object> origin)
            : location(location), direction(direction), damage(damage), bodyPart(bodyPart), origin(origin) {}
        Vec3 location;
        Vec3 direction;
        float damage;
        Ref<Collider> bodyPart;
        Ref<Object> origin;
    };

    static void Describe(Fields<HealthManager>& fields);

    /// `damage` is raw, before the receiver's own reductions; `bodyPart` decides a head shot, which multiplies the
    /// damage by `headShotRatio`. `origin` is the attacker, projectile or volume that the hit came from.
    virtual void TakeDamage(int UID, Vec3 location, Vec3 direction, float damage, Ref<Collider> bodyPart,
                            Ref<Object> origin, float headShotRatio);
    /// A hit with no geometry: at the origin, on no body part, head-shot ratio 3.
    virtual void TakeDamage(int UID, float damage, Ref<Object> origin);
    void HitCallback(const DamageInfo& info);

    bool dead = false;

protected:
    static constexpr float kPlainHeadShotRatio = 3;
};

}  // namespace qm
