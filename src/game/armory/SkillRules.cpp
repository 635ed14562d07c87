/*
 * Works out the costs, bar contents and captions of the skill panel from plain values. PutSkill
 * changes the bar that it is given, and SlotToHighlight then picks the next slot from the changed
 * bar.
 */
#include "game/armory/SkillRules.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace qm::armory {

namespace {
constexpr int kMoneyPerLevel = 500;
}  // namespace

int SkillCardsNeeded(const SkillPropRange& range, int level) { return range.CardsToUpgrade(level); }

// The upgrade from level 3 costs 3 * 500 = 1500.
int SkillUpgradePrice(int level) { return level * kMoneyPerLevel; }

// A need of 0 or less counts as a full bar and avoids the division. Spare cards push the result
// past 1: 15 held of 10 needed gives 1.5.
float SkillCardBar(const SkillPropRange& range, const SaveSkillData& skill) {
    const int needed = SkillCardsNeeded(range, skill.SkillLevel);
    return needed <= 0 ? 1.f : static_cast<float>(skill.SkillCard) / static_cast<float>(needed);
}

std::string SkillLockText(int levelLimit) { return "LV" + std::to_string(levelLimit) + " UNLOCK"; }

std::optional<SkillChoice> PutSkill(std::vector<int>& bar, int highlighted, int skillId) {
    if (std::ranges::find(bar, skillId) != bar.end()) return std::nullopt;
    const int count = static_cast<int>(bar.size());
    if (count < kSkillSlots) {
        bar.push_back(skillId);
        return SkillChoice{.slot = count};
    }
    // Only a full bar gets here, so the clamped slot is sure to hold a skill to replace.
    const int slot = std::clamp(highlighted, 0, kSkillSlots - 1);
    SkillChoice choice{.slot = slot, .replaced = bar[static_cast<size_t>(slot)]};
    bar[static_cast<size_t>(slot)] = skillId;
    return choice;
}

int SlotToHighlight(const std::vector<int>& bar, int current) {
    const int count = static_cast<int>(bar.size());
    return count < kSkillSlots ? count : current;
}

SkillHeadline HeadlineOf(SkillTypeEnum kind, const SkillPropValue& value) {
    if (kind == SkillTypeEnum::FireBomb || kind == SkillTypeEnum::Grenade)
        return {.caption = "DPS:", .number = RoundToInt(value.damage)};
    return {.caption = "CD:", .number = RoundToInt(value.cd)};
}

}  // namespace qm::armory
