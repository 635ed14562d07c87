#include "game/combat/HealthManager.h"

namespace qm {

void HealthManager::TakeDamage(int /*UID*/, Vec3 /*location*/, Vec3 /*direction*/, float /*damage*/,
                               Collider* /*bodyPart*/, Object* /*origin*/, float /*headShotRatio*/) {}

void HealthManager::TakeDamage(int /*UID*/, float /*damage*/, Object* /*origin*/) {}

void HealthManager::HitCallback(const DamageInfo& info) {
    TakeDamage(0, info.location, info.direction, info.damage, info.bodyPart, info.origin, 3);
}

QM_COMPONENT(HealthManager);

}  // namespace qm
