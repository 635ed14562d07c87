/*
 * Works out what the levels of the battle pass pay. EnsureReward fills the given list up to the
 * asked level with DrawReward, which follows the free or the high cycle, then tests the entry with
 * IsWhole and replaces a broken one through Mended. The draws are partly random, so the list is
 * what keeps a reward stable: pass the same list for the same track each time.
 */
#include "game/menu/PermitRules.h"

#include "engine/core/Random.h"
#include "game/menu/GetRewardCommon.h"

namespace qm::permit {

namespace {

constexpr int kFreeCardsPerLevel = 5;
constexpr int kHighCardsPerLevel = 30;
constexpr int kHighGoldPerLevel = 5;
constexpr int kFreeMoneyPerLevel = 100;
constexpr int kHighMoneyPerLevel = 500;

const GetRewardCommon& Maker() { return GetRewardCommon::Instance(); }

int CardsPerLevel(bool high) { return high ? kHighCardsPerLevel : kFreeCardsPerLevel; }

RewardCardItem GunOrSkillCards(int count) { return Maker().GetAGunOrSkillCard(Random.Value() <= 0.5f, count); }

RewardCardItem Amount(CardEnum kind, int amount) {
    RewardCardItem card;
    card.Init(kind, amount, kind == CardEnum::MONEY);
    return card;
}

RewardCardItem DrawFree(int level) {
    RewardCardItem card;
    // The cycle repeats every four levels while the amounts grow with the level: level 5 gives 5
    // gold, level 7 gives 700 money and level 8 gives 40 cards.
    switch (level % 4) {
        case 1:
            return Amount(CardEnum::BULLION, level);
        case 2:
            card.Init(CardEnum::WEAPONEQUIP, Maker().GetAWeaponEquipData(nullptr, false, 0));
            return card;
        case 3:
            return Amount(CardEnum::MONEY, kFreeMoneyPerLevel * level);
        default:
            return GunOrSkillCards(kFreeCardsPerLevel * level);
    }
}

RewardCardItem DrawHigh(int level) {
    RewardCardItem card;
    // A cycle of five: level 7 gives 35 gold, level 9 gives 4500 money and level 10 gives 300
    // cards.
    switch (level % 5) {
        case 1:
            card.Init(CardEnum::TATTO, Maker().GetARandomTattoCardID());
            return card;
        case 2:
            return Amount(CardEnum::BULLION, kHighGoldPerLevel * level);
        case 3:
            card.Init(CardEnum::EQUIP, Maker().GetAEquipData(nullptr, false, 0));
            return card;
        case 4:
            return Amount(CardEnum::MONEY, kHighMoneyPerLevel * level);
        default:
            return GunOrSkillCards(kHighCardsPerLevel * level);
    }
}

// The track's own count is kept, so a rebuilt card pays what the track pays for that level.
RewardCardItem Mended(const RewardCardItem& card, int level, bool high) {
    if (card.Type == CardEnum::SKILL) {
        if (const std::optional<SkillData> skill = Maker().GetARandomAlreadyHasSkillData()) {
            RewardCardItem rebuilt;
            rebuilt.Init(CardEnum::SKILL, *skill, CardsPerLevel(high) * level);
            return rebuilt;
        }
    }
    // Also reached by a skill card when no owned skill can be drawn, so its level may then turn
    // into gun cards.
    return DrawReward(level, high);
}

}  // namespace

RewardCardItem DrawReward(int level, bool high) { return high ? DrawHigh(level) : DrawFree(level); }

bool IsWhole(const RewardCardItem& card) {
    switch (card.Type) {
        case CardEnum::WEAPON:
            return card.GunData.has_value();
        case CardEnum::SKILL:
            return card.SkillData.has_value();
        case CardEnum::EQUIP:
            return card.EquipData.has_value();
        case CardEnum::WEAPONEQUIP:
            return card.WeaponEquipData.has_value();
        case CardEnum::MONEY:
        case CardEnum::BULLION:
            return card.Money != 0;
        case CardEnum::TATTO:
            return card.TottaID != 0;
    }
    // A type without a case counts as broken and is drawn again.
    return false;
}

const RewardCardItem& EnsureReward(std::vector<RewardCardItem>& rewards, int level, bool high) {
    // Levels start at 1 and entries at 0, so level must be at least 1. With two entries stored,
    // asking for level 5 draws levels 3, 4 and 5.
    const auto at = static_cast<size_t>(level - 1);
    while (rewards.size() <= at) rewards.push_back(DrawReward(static_cast<int>(rewards.size()) + 1, high));
    RewardCardItem& card = rewards[at];
    if (!IsWhole(card)) card = Mended(card, level, high);
    // The reference points into the list and goes stale once a later call appends to it.
    return card;
}

}  // namespace qm::permit
