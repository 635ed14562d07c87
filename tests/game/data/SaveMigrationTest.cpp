/*
 * Covers the start-up update that brings a save of whatever age to the present form, and beside it
 * the battle pass claims and the shop's catalogue. The fixture holds what the update needs from
 * outside, namely the offers, the rivals' names, the time and a random source, so a test can
 * change one and run it again. The update fills gaps and leaves alone what a save already has,
 * which is why running it twice must give the same save.
 */
#include "game/data/IOHelper.h"
#include "game/data/Rivals.h"
#include "game/data/SaveMigration.h"
#include "game/data/ShopCatalogue.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

class Migration : public ::testing::Test {
protected:
    void Update(SaveData& save) { BringUpToDate(save, {catalogue, names, now, random}); }
    // Takes its own copy, so the save passed in stays as it was and can be compared with the
    // result.
    SaveData Updated(SaveData save) {
        Update(save);
        return save;
    }
    static SaveData Read(const std::string& json) { return IOHelper::DeserializeObject<SaveData>(json).value(); }

    std::vector<PurchaseData> catalogue = ShopCatalogue();
    // Twelve names, two more than the ten rivals a new save is given.
    std::vector<std::string> names{"Ada", "Bo", "Cy", "Di", "Ed", "Fa", "Gu", "Hy", "Io", "Jo", "Ka", "Li"};
    // Read once and kept, so the expected lock times are measured from the same moment that the
    // update was given.
    DateTime now = DateTime::Now();
    RandomSource random{11};
};

TEST_F(Migration, ANewSaveGetsTheStarterKit) {
    const SaveData save = Updated(SaveData::GetDefaultSaveData());
    const PlayerData& player = save.PlayerData.value();
    EXPECT_EQ(player.PlayerName, "Player");
    EXPECT_EQ(player.MainWeapon, 1);
    EXPECT_EQ(player.SubWeapon, 2);
    ASSERT_EQ(save.SaveGunDataDic->size(), 3u);
    for (const int id : {1, 2, 3}) {
        const SaveGunData& gun = save.SaveGunDataDic->At(id);
        EXPECT_EQ(gun.GunLevel, 0) << "gun " << id;
        EXPECT_EQ(gun.GunHave, 1) << "gun " << id;
    }
    ASSERT_EQ(save.SaveSkillDataDic->size(), 1u);
    EXPECT_EQ(save.SaveSkillDataDic->At(1).SkillLevel, 1);
    EXPECT_THAT(player.PlayerSelectSkill, ElementsAre(1));
    EXPECT_THAT(*save.SaveTattoDataList, ElementsAre(1));
    EXPECT_EQ(save.IsGetFreeReward, std::vector<bool>(100, false));
    EXPECT_EQ(save.IsGetHighReward, std::vector<bool>(100, false));
    ASSERT_EQ(save.MissionLockDataTimeList->size(), 3u);
    // Each slot's time lies 900 seconds, a quarter of an hour, before now. The small tolerance
    // allows for rounding in the seconds.
    for (const DateTime lock : *save.MissionLockDataTimeList) EXPECT_NEAR(now.SecondsSince(lock), 900, 1e-3);
    EXPECT_EQ(save.BadGuysList->size(), 10u);
    std::vector<int> bonuses;
    for (const auto& [id, bonus] : *save.SavePurchaseDataDic) {
        // Collected in the dictionary's own order, which ElementsAre then checks along with the
        // IDs.
        bonuses.push_back(id);
        EXPECT_EQ(bonus.Bei, 2);
        EXPECT_EQ(bonus.RemoveAd, 1);
    }
    EXPECT_THAT(bonuses, ElementsAre(9, 10, 11, 12)) << "only the gold offers";
    EXPECT_TRUE(player.PlayerEquipEquipDic && player.PlayerSpaceEquipList && player.PlayerSpaceWeaponEquipList);
    EXPECT_TRUE(save.FreeLevelRewards && save.HighLevelRewards && save.CollectEquipList);
    EXPECT_TRUE(save.MissionStarCountList && save.MissionReceivedCountList);
}

TEST_F(Migration, ASecondRunChangesNothing) {
    const SaveData once = Updated(SaveData::GetDefaultSaveData());
    // An hour passes between the runs, so lock times that were set anew would differ by 3600
    // seconds and show up in the text.
    now = now.Plus(3600);
    EXPECT_EQ(IOHelper::SerializeObject(Updated(once)), IOHelper::SerializeObject(once));
}

TEST_F(Migration, AnOlderSaveKeepsWhatItHas) {
    SaveData save = Updated(SaveData::GetDefaultSaveData());
    save.PlayerData->MainWeapon = 5;
    save.PlayerData->PlayerName = "Ada";
    // Replaces the starter guns with an empty dictionary, to which guns 5 and 2 are added in that
    // order.
    save.SaveGunDataDic.emplace();
    (*save.SaveGunDataDic)[5] = SaveGunData(4, 1);
    (*save.SaveGunDataDic)[2] = SaveGunData(1, 1);
    // Present but empty, which is not the same as null: the player has a skill dictionary and owns
    // nothing in it.
    save.SaveSkillDataDic.emplace();
    save.IsGetFreeReward = std::vector<bool>(37, true);
    save.ShowRateLevel = 0;
    save.GamePlayTotal = 12;
    Update(save);

    std::vector<int> guns;
    for (const auto& [id, gun] : *save.SaveGunDataDic) guns.push_back(id);
    // Guns 5 and 2 keep their places and gun 3 is added behind them; the carried gun is number 5,
    // so nothing calls for gun 1.
    EXPECT_THAT(guns, ElementsAre(5, 2, 3)) << "gun 1 is not added while another is carried";
    EXPECT_EQ(save.SaveGunDataDic->At(5).GunLevel, 4);
    EXPECT_THAT(*save.SaveSkillDataDic, IsEmpty()) << "the starter skill keys on owning no gun";
    // A short list is not filled up to the 100 entries of a new save. Readers must therefore cope
    // with its end, as the claims test below checks.
    EXPECT_EQ(save.IsGetFreeReward->size(), 37u);
    EXPECT_EQ(save.ShowRateLevel, 15);
    EXPECT_EQ(save.RateShowInterval, 4);
    EXPECT_EQ(save.PlayerData->PlayerName, "Ada");
}

TEST_F(Migration, WhatAnOldSaveLacksGetsItsDefault) {
    // Written before settings, the profile, the skill bar and the third mission slot were kept.
    SaveData save = Read(R"({"SaveGunDataDic": {"7": {"GunLevel": 2, "GunHave": 1}},
                             "MissionLockDataTimeList": ["2026-03-05T10:00:00Z"], "ShowRateLevel": 9})");
    // Both parts must be missing before the update, or the checks after it would prove nothing.
    ASSERT_FALSE(save.PlayerData || save.SystemData);
    Update(save);
    ASSERT_TRUE(save.SystemData);
    EXPECT_EQ(save.SystemData->Language, 10);
    ASSERT_TRUE(save.PlayerData);
    EXPECT_EQ(save.PlayerData->PlayerMoney, 1000);
    EXPECT_THAT(save.PlayerData->PlayerSelectSkill, ElementsAre(1));
    ASSERT_EQ(save.MissionLockDataTimeList->size(), 3u);
    // The one stored time stays in front, and two more are added to make three.
    EXPECT_EQ(save.MissionLockDataTimeList->front(), DateTime::Parse("2026-03-05T10:00:00Z"));

    // Carries a gun that the save does not own, then updates again: this rule works on a save that
    // is otherwise up to date.
    save.PlayerData->MainWeapon = 9;
    Update(save);
    EXPECT_TRUE(save.SaveGunDataDic->Contains(9)) << "the carried gun is owned again";
}

TEST(BattlePassClaims, AShortListReadsUnclaimedPastItsEndAndGrowsOnAWrite) {
    std::vector<bool> claims(37, false);
    claims[3] = true;
    EXPECT_TRUE(IsRewardClaimed(claims, 3));
    EXPECT_FALSE(IsRewardClaimed(claims, 60));
    // A negative index also reads as unclaimed and does not reach into the list.
    EXPECT_FALSE(IsRewardClaimed(claims, -1));
    ClaimReward(claims, 60);
    // Claiming index 60 needs 61 entries. Those from 37 to 59 are filled in as unclaimed, which
    // the look at 40 confirms.
    EXPECT_EQ(claims.size(), 61u);
    EXPECT_TRUE(IsRewardClaimed(claims, 60));
    EXPECT_FALSE(IsRewardClaimed(claims, 40));
    EXPECT_TRUE(IsRewardClaimed(claims, 3));
}

TEST(Shop, TheCatalogueHoldsTwelveOffersAndThePassApart) {
    std::vector<int> ids;
    std::vector<int> gold;
    for (const PurchaseData& offer : ShopCatalogue()) {
        ids.push_back(offer.ID);
        if (offer.PurchaseRewardEnum == PurchaseRewardEnum::Gold) gold.push_back(offer.ID);
        // Holds in both directions: gold is sold for cash alone, and cash buys nothing else in
        // this list.
        EXPECT_EQ(offer.BuyCurrency == BuyCurrency::Cash, offer.PurchaseRewardEnum == PurchaseRewardEnum::Gold);
    }
    // The order is part of the check and does not follow the numbers, so a place in the list is
    // not an ID.
    EXPECT_THAT(ids, ElementsAre(1, 2, 5, 6, 9, 10, 3, 4, 7, 8, 11, 12));
    EXPECT_THAT(gold, ElementsAre(9, 10, 11, 12));
    const PurchaseData pass = PermitOffer();
    EXPECT_EQ(pass.PurchaseRewardEnum, PurchaseRewardEnum::Permit);
    EXPECT_EQ(pass.ProductID, "permit4.99");
    // Index 6 is the seventh offer, which has ID 3 in the order above.
    EXPECT_EQ(BoxLevelOf(ShopCatalogue()[6]), 3) << "Box3";
}

}  // namespace
}  // namespace qm::test
