// The one way anything is hurt: the player and every enemy carry a component derived from this, and bullets, blasts,
// claws and volumes call its two hits. The attacker is named by participant id so that the receiver can credit a kill.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace qm {

class Collider;

class HealthManager : public Component {
public:
    struct DamageInfo {
        DamageInfo(Vec3 location, Vec3 direction, float damage, Collider* bodyPart, Object* origin)
            : location(location), direction(direction), damage(damage), bodyPart(bodyPart), origin(origin) {}

        Vec3 location;
        Vec3 direction;
        float damage;
        Collider* bodyPart;
        Object* origin;
    };

    /// `damage` is before the receiver's own reductions; a hit on a collider tagged "Head" is multiplied by
    /// `headShotRatio`.
    virtual void TakeDamage(int UID, Vec3 location, Vec3 direction, float damage, Collider* bodyPart, Object* origin,
                            float headShotRatio);
    /// A hit without geometry.
    virtual void TakeDamage(int UID, float damage, Object* origin);
    void HitCallback(const DamageInfo& info);

    bool dead = false;
};

}  // namespace qm
