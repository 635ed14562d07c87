/*
 * Turns a reward into a card: each Init overload sets Type and fills the one payload that its kind
 * of reward needs, and Describe names the members for the save. An overload leaves the other
 * payloads as they were, so a card filled twice with different kinds keeps both, and Type tells
 * which one counts.
 */
#include "game/data/RewardCardItem.h"

namespace qm {

void RewardCardItem::Describe(Fields<RewardCardItem>& fields) {
    fields.Add("Type", &RewardCardItem::Type);
    fields.Add("Count", &RewardCardItem::Count);
    fields.Add("GunData", &RewardCardItem::GunData);
    fields.Add("SkillData", &RewardCardItem::SkillData);
    fields.Add("EquipData", &RewardCardItem::EquipData);
    fields.Add("WeaponEquipData", &RewardCardItem::WeaponEquipData);
    fields.Add("Money", &RewardCardItem::Money);
    fields.Add("isMoney", &RewardCardItem::isMoney);
    fields.Add("TottaID", &RewardCardItem::TottaID);
}

void RewardCardItem::Init(CardEnum type, const qm::GunData& gun, int count) {
    Type = type;
    GunData = gun;
    Count = count;
}

void RewardCardItem::Init(CardEnum type, const qm::SkillData& skill, int count) {
    Type = type;
    SkillData = skill;
    Count = count;
}

void RewardCardItem::Init(CardEnum type, const qm::EquipData& equip) {
    Type = type;
    EquipData = equip;
    Count = 1;
}

void RewardCardItem::Init(CardEnum type, const qm::WeaponEquipData& part) {
    Type = type;
    WeaponEquipData = part;
    Count = 1;
}

void RewardCardItem::Init(CardEnum type, int tattooId) {
    Type = type;
    TottaID = tattooId;
    Count = 1;
}

// Count is left alone here, so a fresh card for 500 money has Money 500 and Count 0.
void RewardCardItem::Init(CardEnum type, int amount, bool /*isMoney*/) {
    Type = type;
    Money = amount;
}

}  // namespace qm
