// A reward card: gun or skill cards, one piece of equipment, one weapon part, a tattoo, or money. Pending cards wait
// in the save.
#pragma once

#include <optional>

#include "game/data/ArmoryData.h"

namespace qm {

enum class CardEnum { TATTO, EQUIP, WEAPON, SKILL, WEAPONEQUIP, MONEY, BULLION };

class RewardCardItem {
public:
    static void Describe(Fields<RewardCardItem>& fields);

    /// Cards of one gun or skill.
    void Init(CardEnum type, const qm::GunData& gun, int count);
    void Init(CardEnum type, const qm::SkillData& skill, int count);
    /// One piece or part, which the card holds as a copy.
    void Init(CardEnum type, const qm::EquipData& equip);
    void Init(CardEnum type, const qm::WeaponEquipData& part);
    void Init(CardEnum type, int tattooId);
    /// Money or gold; the flag is not kept.
    void Init(CardEnum type, int amount, bool isMoney);

    CardEnum Type = CardEnum::TATTO;
    /// Gun or skill cards; 1 for a piece, a part or a tattoo; 0 for money.
    int Count = 0;
    std::optional<qm::GunData> GunData;
    std::optional<qm::SkillData> SkillData;
    std::optional<qm::EquipData> EquipData;
    std::optional<qm::WeaponEquipData> WeaponEquipData;
    int Money = 0;
    bool isMoney = false;
    int TottaID = 0;
};

}  // namespace qm
