/*
 * Fills the gaps in a save, step by step, without touching what the player already has.
 * BringUpToDate runs the steps in a fixed order: the profile comes first because the starter kit
 * and the bags use PlayerData without testing it. Most steps take null or empty as the sign that
 * something is due, so a value that is present is kept. The two claim functions at the end work on
 * the lists made here.
 */
#include "game/data/SaveMigration.h"

#include <algorithm>

#include "game/data/Rivals.h"

namespace qm {
namespace {

constexpr int kPassLevels = 100;
constexpr int kMissionSlots = 3;
// Subtracted from the current time, so a slot made at 12:00 is stamped 11:45.
constexpr double kMissionLockBack = 15 * 60;  // seconds

// The new entry has level 0 and is owned. An entry that exists is left alone, with its level,
// parts and tattoo.
void Own(OrderedMap<int, SaveGunData>& guns, int id) {
    if (!guns.Contains(id)) guns[id] = SaveGunData(0, 1);
}

void UpdateProfile(SaveData& save) {
    if (!save.SystemData) save.SystemData.emplace();
    if (!save.PlayerData) save.PlayerData = SaveData::GetDefaultSaveData().PlayerData;
    PlayerData& player = *save.PlayerData;
    if (player.PlayerName.empty()) player.PlayerName = "Player";
    if (save.ShowRateLevel == 0) {
        // Counts from the games already played: after 20 games the level becomes 23, not 3, which
        // would already be behind the player.
        save.ShowRateLevel = save.GamePlayTotal + 3;
        save.RateShowInterval = 4;
    }
}

void GiveStarterKit(SaveData& save) {
    PlayerData& player = *save.PlayerData;
    OrderedMap<int, SaveGunData>& guns = Made(save.SaveGunDataDic);
    OrderedMap<int, SaveSkillData>& skills = Made(save.SaveSkillDataDic);
    // Has to run before the Own calls below, since they fill the gun list and an empty list is
    // what marks a new player.
    if (guns.empty() && !skills.Contains(1)) skills[1] = SaveSkillData(1, 1);
    if (player.PlayerSelectSkill.empty()) player.PlayerSelectSkill.push_back(1);
    if (player.MainWeapon == 0) player.MainWeapon = 1;
    if (player.SubWeapon == 0) player.SubWeapon = 2;
    // A carried gun is owned, also when an old save lost its entry.
    Own(guns, player.MainWeapon);
    Own(guns, player.SubWeapon);
    Own(guns, 3);
}

void MakeBags(PlayerData& player) {
    Made(player.PlayerEquipEquipDic);
    Made(player.PlayerSpaceEquipList);
    Made(player.PlayerSpaceWeaponEquipList);
}

void MakeClaims(std::optional<std::vector<RewardCardItem>>& rewards, std::optional<std::vector<bool>>& claims) {
    Made(rewards);
    // An empty list becomes 100 unclaimed entries. One with entries keeps its length, even if
    // shorter, because IsRewardClaimed copes with that.
    if (Made(claims).empty()) claims->assign(kPassLevels, false);
}

void MakeMissionLists(SaveData& save, DateTime now) {
    if (Made(save.SaveTattoDataList).empty()) save.SaveTattoDataList->push_back(1);
    Made(save.MissionStarCountList);
    Made(save.MissionReceivedCountList);
    // Three slots, whatever an old save kept of them.
    std::vector<DateTime>& locks = Made(save.MissionLockDataTimeList);
    while (locks.size() < kMissionSlots) locks.push_back(now.Plus(-kMissionLockBack));
}

void GiveGoldBonuses(SaveData& save, const std::vector<PurchaseData>& catalogue) {
    OrderedMap<int, PurchaseReward>& bonuses = Made(save.SavePurchaseDataDic);
    for (const PurchaseData& offer : catalogue) {
        // An entry that exists may have been used up already; writing it again would grant the
        // first-purchase bonus a second time.
        if (offer.PurchaseRewardEnum != PurchaseRewardEnum::Gold || bonuses.Contains(offer.ID)) continue;
        PurchaseReward& bonus = bonuses[offer.ID];
        bonus.Bei = 2;
        bonus.RemoveAd = 1;
    }
}

}  // namespace

void BringUpToDate(SaveData& save, const SaveUpkeep& upkeep) {
    UpdateProfile(save);
    GiveStarterKit(save);
    MakeBags(*save.PlayerData);
    MakeClaims(save.FreeLevelRewards, save.IsGetFreeReward);
    MakeClaims(save.HighLevelRewards, save.IsGetHighReward);
    MakeMissionLists(save, upkeep.now);
    DrawRivals(upkeep.namePool, {Made(save.BadGuysList), Made(save.BadGuysAvater), Made(save.BadGuysCountry)},
               upkeep.random);
    GiveGoldBonuses(save, upkeep.catalogue);
    Made(save.CollectEquipList);
}

bool IsRewardClaimed(const std::vector<bool>& claims, int index) {
    return index >= 0 && static_cast<size_t>(index) < claims.size() && claims[static_cast<size_t>(index)];
}

void ClaimReward(std::vector<bool>& claims, int index) {
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    // Entries added on the way count as unclaimed: claiming index 5 in a list of three grows it to
    // six, with 3 and 4 false.
    if (claims.size() <= at) claims.resize(at + 1, false);
    claims[at] = true;
}

}  // namespace qm
