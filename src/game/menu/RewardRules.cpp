/*
 * Turns reward cards and level gifts into changes of the save. The card functions form a chain:
 * TakeBatch cuts up to ten cards off a list, Tally sums them, and Grant raises the card counts and
 * appends the loose items. Level gifts go another way, with GiftOf choosing the gift and GrantGift
 * writing it.
 */
#include "game/menu/RewardRules.h"

#include <algorithm>

#include "game/data/SaveData.h"

namespace qm::rewards {
namespace {

constexpr int kLastGiftRow = 100;
constexpr int kSkillGiftCards = 10;
constexpr std::size_t kSkillBar = 3;

}  // namespace

BoxContents BoxOf(int level, RandomSource& random) {
    switch (level) {
        case 1:
            return {random.Range(3, 6), 100};
        case 2:
            return {10, 1000};
        case 3:
            return {random.Range(4, 6), 1};
        case 4:
            return {10, 1};
        default:
            // Any other level is an empty box: no cards, and nothing per card.
            return {};
    }
}

CardEnum BoxItemKind(int level, float draw) {
    // Both limits are cumulative. With a draw of 0.7 a level 4 box gives equipment, while a level
    // 3 box still gives a part; with 0.9 the first gives a tattoo and the second equipment.
    const float parts = level == 4 ? 0.64f : 0.76f;
    const float equipment = level == 4 ? 0.8f : 0.95f;
    if (draw < parts) return CardEnum::WEAPONEQUIP;
    return draw < equipment ? CardEnum::EQUIP : CardEnum::TATTO;
}

void Tally::Add(const RewardCardItem& card) {
    switch (card.Type) {
        case CardEnum::TATTO:
            tattoos.push_back(card.TottaID);
            break;
        case CardEnum::EQUIP:
            if (card.EquipData) equipment.push_back(*card.EquipData);
            break;
        case CardEnum::WEAPON:
            // Cards of one gun merge under its ID, so counts of 3 and 4 become a single entry of
            // 7. A card that lost its gun adds nothing.
            if (card.GunData) guns[card.GunData->ID] += card.Count;
            break;
        case CardEnum::SKILL:
            if (card.SkillData) skills[card.SkillData->ID] += card.Count;
            break;
        case CardEnum::WEAPONEQUIP:
            if (card.WeaponEquipData) parts.push_back(*card.WeaponEquipData);
            break;
        default:
            // Money and gold have no place in a tally, so they must be sorted out before the cards
            // are added.
            throw std::out_of_range("the reward panel takes no money or gold cards");
    }
}

int Grant(const Tally& tally, SaveData& save) {
    int skipped = 0;
    for (const auto& [id, count] : tally.guns) {
        SaveGunData* gun = save.SaveGunDataDic ? save.SaveGunDataDic->Find(id) : nullptr;
        // Counts guns, not cards: seven cards of one gun that the save lacks add 1. Find is used
        // so that a missing gun is not created by accident.
        gun ? void(gun->GunCardNum += count) : void(++skipped);
    }
    for (const auto& [id, count] : tally.skills) {
        SaveSkillData* skill = save.SaveSkillDataDic ? save.SaveSkillDataDic->Find(id) : nullptr;
        skill ? void(skill->SkillCard += count) : void(++skipped);
    }
    if (save.PlayerData) {
        auto& parts = Made(save.PlayerData->PlayerSpaceWeaponEquipList);
        for (const WeaponEquipData& part : tally.parts) parts.emplace_back(part);
        auto& equipment = Made(save.PlayerData->PlayerSpaceEquipList);
        for (const EquipData& piece : tally.equipment) equipment.emplace_back(piece);
    }
    auto& tattoos = Made(save.SaveTattoDataList);
    tattoos.insert(tattoos.end(), tally.tattoos.begin(), tally.tattoos.end());
    return skipped;
}

std::vector<RewardCardItem> TakeBatch(std::vector<RewardCardItem>& list) {
    // The smaller of the two sizes keeps the end inside the list: 23 cards leave in batches of 10,
    // 10 and 3, and an empty list gives an empty batch.
    const auto end = list.begin() + std::min<std::ptrdiff_t>(kBatchSize, std::ssize(list));
    std::vector<RewardCardItem> batch(list.begin(), end);
    // Erased only after the copy is made, since erasing invalidates the iterators that the copy
    // reads through.
    list.erase(list.begin(), end);
    return batch;
}

std::optional<LevelGiftData> GiftOf(int level, const std::vector<LevelGiftData>& rows) {
    if (level > kLastGiftRow) {
        LevelGiftData box;
        box.Level = level;
        box.GiftType = LevelGiftEnum::BOX;
        // GiftID holds the box level here: 101 gives a level 1 box, 102 a level 3 box.
        box.GiftID = level % 2 == 1 ? 1 : 3;
        return box;
    }
    // The first row of the level wins if the table has several.
    const auto row = std::ranges::find(rows, level, &LevelGiftData::Level);
    if (row == rows.end()) return std::nullopt;
    return *row;
}

bool GrantGift(const LevelGiftData& gift, SaveData& save) {
    switch (gift.GiftType) {
        case LevelGiftEnum::WEAPON: {
            auto& guns = Made(save.SaveGunDataDic);
            if (SaveGunData* owned = guns.Find(gift.GiftID)) {
                ++owned->GunCardNum;
                return false;
            }
            guns[gift.GiftID] = SaveGunData(0, 1);
            return true;
        }
        case LevelGiftEnum::SKILL: {
            auto& skills = Made(save.SaveSkillDataDic);
            if (SaveSkillData* owned = skills.Find(gift.GiftID)) {
                owned->SkillCard += kSkillGiftCards;
            } else {
                skills[gift.GiftID] = SaveSkillData(1, 1);
            }
            if (save.PlayerData && save.PlayerData->PlayerSelectSkill.size() < kSkillBar)
                save.PlayerData->PlayerSelectSkill.push_back(gift.GiftID);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace qm::rewards
