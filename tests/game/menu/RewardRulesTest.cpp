/*
 * Checks how rewards reach the save, using plain data without a scene. Cards are first summed in a
 * Tally and then granted in one go, long lists are cut into batches, and boxes and level gifts are
 * drawn or looked up by level. The shared starting save owns gun 1, skill 1 and tattoo 5, so a
 * case can set owned items against unowned ones.
 */
#include <gtest/gtest.h>

#include "game/data/SaveData.h"
#include "game/menu/RewardRules.h"

namespace qm::test {
namespace {

using namespace rewards;

SaveData OwnerOfGunOneAndSkillOne() {
    SaveData save;
    // These save fields are optional, so each is created before it is filled.
    save.SaveGunDataDic.emplace()[1] = SaveGunData(0, 1);
    save.SaveSkillDataDic.emplace()[1] = SaveSkillData(1, 1);
    save.PlayerData.emplace();
    save.SaveTattoDataList.emplace({5});
    return save;
}

LevelGiftData Gift(int level, LevelGiftEnum type, int id) {
    LevelGiftData gift;
    gift.Level = level;
    gift.GiftType = type;
    gift.GiftID = id;
    return gift;
}

RewardCardItem GunCard(int id, int count) {
    GunData gun;
    gun.ID = id;
    RewardCardItem card;
    card.Init(CardEnum::WEAPON, gun, count);
    return card;
}

TEST(RewardRules, ABatchSumsItsGunsAndSkipsWhatIsNotOwned) {
    SaveData save = OwnerOfGunOneAndSkillOne();
    Tally tally;
    tally.Add(GunCard(1, 20));
    tally.Add(GunCard(1, 30));
    tally.Add(GunCard(9, 50));  // a gun the player does not own
    SkillData skill;
    skill.ID = 1;
    RewardCardItem skillCard;
    skillCard.Init(CardEnum::SKILL, skill, 4);
    tally.Add(skillCard);
    RewardCardItem tattoo;
    tattoo.Init(CardEnum::TATTO, 5);
    tally.Add(tattoo);
    RewardCardItem part;
    part.Init(CardEnum::WEAPONEQUIP, WeaponEquipData{});
    tally.Add(part);
    // The tally keeps unowned guns too: gun 1 with 20 + 30 = 50 cards and gun 9 with 50. Ownership
    // is looked at in Grant, which drops gun 9 without adding it to the save.
    EXPECT_EQ(tally.guns.size(), 2u);
    EXPECT_EQ(Grant(tally, save), 1);
    EXPECT_EQ(save.SaveGunDataDic->At(1).GunCardNum, 50);
    EXPECT_FALSE(save.SaveGunDataDic->Contains(9));
    EXPECT_EQ(save.SaveSkillDataDic->At(1).SkillCard, 4);
    EXPECT_EQ(*save.SaveTattoDataList, std::vector<int>({5, 5}));  // a repeat is kept
    EXPECT_EQ(save.PlayerData->PlayerSpaceWeaponEquipList->size(), 1u);
    RewardCardItem money;
    money.Init(CardEnum::MONEY, 100, true);
    // Money has no place in a tally and is rejected with an exception.
    EXPECT_THROW(tally.Add(money), std::out_of_range);
}

TEST(RewardRules, LongListsShowInBatchesOfTen) {
    // Each call removes what it returns, so 23 cards come out as 10, 10 and 3, and a further call
    // gives an empty batch.
    std::vector<RewardCardItem> list(23, GunCard(1, 1));
    EXPECT_EQ(TakeBatch(list).size(), 10u);
    EXPECT_EQ(TakeBatch(list).size(), 10u);
    EXPECT_EQ(TakeBatch(list).size(), 3u);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(TakeBatch(list).empty());
}

TEST(RewardRules, Boxes) {
    // The fixed seed makes the draws repeatable, and 200 rounds exercise the range of card counts.
    RandomSource random(3);
    for (int i = 0; i < 200; ++i) {
        const BoxContents one = BoxOf(1, random);
        EXPECT_GE(one.cards, 3);
        EXPECT_LE(one.cards, 5);
        const BoxContents three = BoxOf(3, random);
        EXPECT_GE(three.cards, 4);
        EXPECT_LE(three.cards, 5);
    }
    EXPECT_EQ(BoxOf(2, random).perCard, 1000);
    // A box level without a rule yields no cards instead of failing.
    EXPECT_EQ(BoxOf(7, random).cards, 0);
    EXPECT_EQ(BoxItemKind(3, 0.75f), CardEnum::WEAPONEQUIP);
    EXPECT_EQ(BoxItemKind(3, 0.9f), CardEnum::EQUIP);
    EXPECT_EQ(BoxItemKind(4, 0.7f), CardEnum::EQUIP);
    EXPECT_EQ(BoxItemKind(4, 0.85f), CardEnum::TATTO);
}

TEST(RewardRules, LevelGifts) {
    EXPECT_EQ(RewardLevel(12, 3), 10);
    const std::vector<LevelGiftData> rows{Gift(10, LevelGiftEnum::WEAPON, 4)};
    EXPECT_EQ(GiftOf(10, rows)->GiftID, 4);
    EXPECT_FALSE(GiftOf(11, rows).has_value());  // no row: nothing to grant
    // Past level 100 a gift needs no row: the level itself yields a box, of level 1 at 101 and 103
    // and level 3 at 102.
    for (const auto& [level, box] : std::vector<std::pair<int, int>>{{101, 1}, {102, 3}, {103, 1}}) {
        EXPECT_EQ(GiftOf(level, rows)->GiftType, LevelGiftEnum::BOX);
        EXPECT_EQ(GiftOf(level, rows)->GiftID, box);
    }
}

TEST(RewardRules, GunAndSkillGifts) {
    SaveData save = OwnerOfGunOneAndSkillOne();
    const LevelGiftData gun = Gift(4, LevelGiftEnum::WEAPON, 4);
    EXPECT_TRUE(GrantGift(gun, save));
    EXPECT_EQ(save.SaveGunDataDic->At(4).GunHave, 1);
    // The first grant unlocked the gun and returned true. A repeat returns false and turns into
    // one card.
    EXPECT_FALSE(GrantGift(gun, save));
    EXPECT_EQ(save.SaveGunDataDic->At(4).GunCardNum, 1);
    // Two skills are selected, so one place is free. The repeated skill 1 brings 10 cards and
    // still takes that place, even though it is already listed. Skill 6 is then learned at level 1
    // but finds three selected and is not added.
    save.PlayerData->PlayerSelectSkill = {1, 2};
    const LevelGiftData skill = Gift(3, LevelGiftEnum::SKILL, 1);
    GrantGift(skill, save);
    EXPECT_EQ(save.SaveSkillDataDic->At(1).SkillCard, 10);
    EXPECT_EQ(save.PlayerData->PlayerSelectSkill, std::vector<int>({1, 2, 1}));
    GrantGift(Gift(5, LevelGiftEnum::SKILL, 6), save);
    EXPECT_EQ(save.SaveSkillDataDic->At(6).SkillLevel, 1);
    EXPECT_EQ(save.PlayerData->PlayerSelectSkill.size(), 3u);
}

}  // namespace
}  // namespace qm::test
