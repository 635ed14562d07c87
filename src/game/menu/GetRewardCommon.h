// The one maker of random rewards: a random owned gun or skill for a card, new equipment and weapon parts rolled for
// quality, tournament equipment rolled by the match level, and tattoo ids. It keeps no state; every call reads the
// tables and the save as they are then, and what it makes belongs to the caller.
#pragma once

#include <functional>
#include <optional>

#include "game/data/ArmoryData.h"
#include "game/data/RewardCardItem.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class GetRewardCommon {
public:
    static GetRewardCommon& Instance() { return Singleton<GetRewardCommon>::Instance(); }

    /// One of the owned guns, each as likely.
    GunData GetARandomAlreadyHasGunData() const;
    /// The same for skills; none when nothing is owned, and the caller then gives a gun card.
    std::optional<SkillData> GetARandomAlreadyHasSkillData() const;
    /// Cards of a random owned skill when `skill` asks for one and one is owned, else of a random owned gun.
    RewardCardItem GetAGunOrSkillCard(bool skill, int count) const;

    /// A quality from 1 to 50; the high roll favours the middle bands.
    int GetEquipPropRandom(bool isHigh, int increase) const;
    /// A quality from 1 to 50 that climbs with the save's tournament level.
    int GetMatchEquipPropRandom() const;

    /// A rolled copy of the template, or of a random row when there is none.
    WeaponEquipData GetAWeaponEquipData(const WeaponEquipData* source, bool isHigh, int increase) const;
    EquipData GetAEquipData(const EquipData* source, bool isHigh, int increase) const;
    /// As `GetAEquipData`, with the match roll.
    EquipData GetAMatchEquipData(const EquipData* source) const;

    /// From 1 to the number of tattoos.
    int GetARandomTattoCardID() const;

    /// The first quality of the band that a draw in [0, 1) falls in.
    static int QualityBandStart(float draw, bool isHigh);
    static int MatchBandStart(float draw, int matchLevel);
    static int StarOf(int roll);
    /// The slot's stat of a piece of that quality: the roll's share of 50 between the slot's bounds.
    static float EquipStatOf(EquipEnum slot, int roll);

private:
    friend class Singleton<GetRewardCommon>;
    GetRewardCommon() = default;

    EquipData RolledEquipData(const EquipData* source, const std::function<int()>& roll) const;
};

}  // namespace qm
