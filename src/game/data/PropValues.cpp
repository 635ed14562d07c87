/*
 * Adds stat values field by field and formats them as text.
 */
#include "game/data/PropValues.h"

#include "engine/core/Strings.h"

namespace qm {

PlayerPropValue PlayerPropValue::operator+(const PlayerPropValue& other) const {
    // The braces fill the members in declaration order. All four are floats, so swapping two sums
    // would still compile and silently mix up the stats.
    return {health + other.health, defence + other.defence, moveSpeed + other.moveSpeed, damage + other.damage};
}

std::string PlayerPropValue::ToString() const {
    return Format("Health:{} Defence:{} MoveSpeed:{} Damage:{}", health, defence, moveSpeed, damage);
}

GunPropValue GunPropValue::operator+(const GunPropValue& other) const {
    // Follows the declaration order too, with the integer ammunition second; a new member needs
    // its own sum here or it is left at zero.
    return {firepower + other.firepower, ammunition + other.ammunition, criticalStrike + other.criticalStrike,
            accuracy + other.accuracy,   shotRate + other.shotRate,     recoil + other.recoil};
}

std::string GunPropValue::ToString() const {
    return Format("Firepower:{} Ammunition:{} CriticalStrike:{} Accuracy:{}", firepower, ammunition, criticalStrike,
                  accuracy);
}

std::string SkillPropValue::ToString() const {
    return Format("Damage:{} CD:{} Duration:{} Range:{}", damage, cd, duration, range);
}

}  // namespace qm
