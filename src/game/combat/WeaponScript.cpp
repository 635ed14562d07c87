/*
 * Registers the base component of hand-held weapons, names the tuning fields of a gun and picks up
 * the owner's animator on waking.
 */
#include "game/combat/WeaponScript.h"

namespace qm {

QM_COMPONENT(WeaponScript);

// `bulletDamage` stays out, since the gun rewrites it on each damage refresh.
void WeaponStats::Describe(Fields<WeaponStats>& fields) {
    fields.Add("weaponType", &WeaponStats::weaponType);
    fields.Add("shotSound", &WeaponStats::shotSound);
    fields.Add("reloadSound", &WeaponStats::reloadSound);
    fields.Add("shotRateFactor", &WeaponStats::shotRateFactor);
    fields.Add("shotErrorRate", &WeaponStats::shotErrorRate);
    fields.Add("muzzleFlash", &WeaponStats::muzzleFlash);
    fields.Add("shot", &WeaponStats::shot);
    fields.Add("sparks", &WeaponStats::sparks);
    fields.Add("bulletHole", &WeaponStats::bulletHole);
    fields.Add("bulletCasing", &WeaponStats::bulletCasing);
}

void WeaponScript::Describe(Fields<WeaponScript>& /*fields*/) {}

// Overriding this without calling it leaves `animator` unset.
void WeaponScript::Awake() { animator = Owner().Get<Animator>(); }

}  // namespace qm
