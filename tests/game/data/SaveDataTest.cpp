#include "engine/core/Random.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

std::string Json(const auto& object) { return IOHelper::SerializeObject(object); }

template <class T>
T Reread(const T& object) {
    return IOHelper::DeserializeObject<T>(Json(object)).value();
}

TEST(NewSave, DrawsItsRanksInRangeAndSetsTheStartingValues) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Random = RandomSource(seed);
        const SaveData save = SaveData::GetDefaultSaveData();
        ASSERT_GE(save.PlayerData->NowRank, 150000);
        ASSERT_LE(save.PlayerData->NowRank, 199999);
        ASSERT_EQ(save.totalRank, save.PlayerData->NowRank + 5);
        ASSERT_GE(save.RankLevelCount, 20000);
        ASSERT_LE(save.RankLevelCount, 29999);
    }
    const SaveData save = SaveData::GetDefaultSaveData();
    EXPECT_EQ(save.StreakCount, -1);
    EXPECT_EQ(save.MatchPlayerCountIndex, 2);
    const PlayerData& player = *save.PlayerData;
    EXPECT_EQ(player.PlayerMoney, 1000);
    EXPECT_EQ(player.PlayerGold, 100);
    EXPECT_EQ(player.PlayerDefense, 20.f);
    EXPECT_EQ(player.PlayerFlag, 1);
    EXPECT_EQ(player.MainWeapon, 0) << "the start-up update chooses the guns";
    EXPECT_EQ(player.SubWeapon, 0);
    EXPECT_FALSE(save.SaveGunDataDic.has_value()) << "no gun is owned before the start-up update";
    EXPECT_FALSE(save.SaveSkillDataDic.has_value());
    EXPECT_TRUE(player.PlayerSelectSkill.empty());
    EXPECT_FALSE(player.PlayerEquipEquipDic.has_value());
}

TEST(NewSave, IsWrittenInTheDocumentedOrderWithNullsForWhatTheUpdateMakes) {
    Random = RandomSource(7);
    const std::string json = Json(SaveData::GetDefaultSaveData());
    EXPECT_THAT(json, testing::StartsWith(R"({"HaveSendDeep":false,"SystemData":{"MuteBgm":false,)"));
    EXPECT_THAT(json, HasSubstr(R"("SensitivityValue":0.5,)"));
    EXPECT_THAT(json, HasSubstr(R"("Language":10},"PlayerData":{"PlayerName":"","PlayerMoney":1000,)"));
    EXPECT_THAT(json, HasSubstr(R"("PlayerSelectSkill":[],"PlayerEquipEquipDic":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("GameEnum":0,"SaveGunDataDic":null,"SaveSkillDataDic":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("SignDate":"0001-01-01T00:00:00","MissionLockDataTimeList":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("FightEnemyAccurate":1.0,)"));
    EXPECT_THAT(json, testing::EndsWith(R"("ShowFreeWeaponID":0,"ShowSuperRotateCount":0})"));
}

TEST(SavedGun, StartsWithFourEmptySlotsAndNoTattoo) {
    EXPECT_EQ(Json(SaveGunData(0, 1)),
              R"({"WeaponEquipEquipDic":{"0":null,"1":null,"2":null,"3":null},"GunLevel":0,"GunHave":1,"Tatto":"",)"
              R"("TattoID":-1,"XValue":0.0,"YValue":0.0,"GunCardNum":0,"Wastage":0,"Time":"0001-01-01T00:00:00"})");
    const SaveGunData old = IOHelper::DeserializeObject<SaveGunData>(R"({"GunLevel":4,"GunHave":1})").value();
    EXPECT_EQ(old.WeaponEquipEquipDic.size(), 4u) << "a gun saved before parts existed";
    EXPECT_EQ(old.TattoID, -1);
    EXPECT_EQ(old.GunLevel, 4);
}

}  // namespace
}  // namespace qm::test
