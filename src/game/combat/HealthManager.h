// What everything that can be hurt carries: every hit goes through one of its two operations, which name the attacker
// by participant id so that the receiver can credit the kill.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace qm {

class HealthManager : public Component {
public:
    /// Set by the implementation when its owner dies.
    bool dead = false;

    /// A full hit; `damage` is raw, before the receiver's own reductions.
    virtual void TakeDamage(int /*UID*/, Vec3 /*location*/, Vec3 /*direction*/, float /*damage*/,
                            Ref<Collider> /*bodyPart*/, Ref<Object> /*origin*/, float /*headShotRatio*/) {}
    /// A hit without geometry.
    virtual void TakeDamage(int /*UID*/, float /*damage*/, Ref<Object> /*origin*/) {}
};

}  // namespace qm
