// The rules of the skill bar and of skill upgrades: what an upgrade costs and needs, which slot a chosen skill
// fills, and the headline number of a slot. The skill panel calls these; so can a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/ArmoryData.h"
#include "game/data/PropValues.h"
#include "game/data/SaveData.h"

namespace qm::armory {

/// Slots on the battle's skill bar.
constexpr int kSkillSlots = 3;

/// Skill cards that the upgrade from `level` takes: 10 at level 1, 10 more each level.
int SkillCardsNeeded(const SkillPropRange& range, int level);
/// Money for the upgrade from `level`.
int SkillUpgradePrice(int level);
/// Cards held over cards needed.
float SkillCardBar(const SkillPropRange& range, const SaveSkillData& skill);
/// "LV8 UNLOCK".
std::string SkillLockText(int levelLimit);

/// Where a chosen skill went: its slot, and the skill that it pushed out of that slot, if any.
struct SkillChoice {
    int slot = 0;
    std::optional<int> replaced;
};
/// Puts `skillId` on the bar: into the first free slot while there is one, else over the highlighted slot. A skill
/// that the bar already holds goes nowhere.
std::optional<SkillChoice> PutSkill(std::vector<int>& bar, int highlighted, int skillId);
/// The slot to highlight after the bar has changed: the first free one, or `current` when the bar is full.
int SlotToHighlight(const std::vector<int>& bar, int current);

/// What a slot shows beside its level: the damage of a thrown skill, the cooldown of the others.
struct SkillHeadline {
    std::string caption;
    int number = 0;
};
SkillHeadline HeadlineOf(SkillTypeEnum kind, const SkillPropValue& value);

}  // namespace qm::armory
