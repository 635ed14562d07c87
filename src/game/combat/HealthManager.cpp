#include "game/combat/HealthManager.h"

namespace qm {

QM_COMPONENT(HealthManager);

void HealthManager::Describe(Fields<HealthManager>& fields) { fields.Add("dead", &HealthManager::dead); }

void HealthManager::TakeDamage(int, Vec3, Vec3, float, Ref<Collider>, Ref<Object>, float) {}

void HealthManager::TakeDamage(int, float, Ref<Object>) {}

void HealthManager::HitCallback(const DamageInfo& info) {
    TakeDamage(0, info.location, info.direction, info.damage, info.bodyPart, info.origin, kPlainHeadShotRatio);
}

}  // namespace qm
