/*
 * Pins down what a new save contains and how the save graph is turned into JSON and back. The
 * tests work on values and text only, through the helpers Json and Reread, and touch no file. New
 * saves are drawn with a seeded global Random, which makes their ranks repeatable. FullSave builds
 * a save with awkward values in many of its members, and the round-trip test writes, reads and
 * writes it again. The last test feeds in text with missing, unknown, null and misshapen members.
 */
#include "engine/core/Random.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

std::string Json(const auto& object) { return IOHelper::SerializeObject(object); }

template <class T>
T Reread(const T& object) {
    // value() throws if the text was read as JSON null, so a test never goes on with an empty
    // result.
    return IOHelper::DeserializeObject<T>(Json(object)).value();
}

TEST(NewSave, DrawsItsRanksInRangeAndSetsTheStartingValues) {
    // Each seed gives one draw of the ranks; 200 of them look for a value outside the limits,
    // which both belong to the range.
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
    // Zero is the value a save's own numbers have when nothing sets them, so -1 tells a save made
    // here from one that was merely default-constructed. The save file tests use it as their sign
    // of a new save.
    EXPECT_EQ(save.StreakCount, -1);
    EXPECT_EQ(save.MatchPlayerCountIndex, 2);
    const PlayerData& player = *save.PlayerData;
    EXPECT_EQ(player.PlayerMoney, 1000);
    EXPECT_EQ(player.PlayerGold, 100);
    EXPECT_EQ(player.PlayerDefense, 20.f);
    EXPECT_EQ(player.PlayerFlag, 1);
    EXPECT_EQ(player.MainWeapon, 0) << "the start-up update chooses the guns";
    EXPECT_EQ(player.SubWeapon, 0);
    // Null and empty differ here: null means that the dictionary was not made yet, while an empty
    // one would mean that the player owns nothing.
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
    // A fragment that spans neighbouring members also fixes their order: here Language closes the
    // settings and the player's data follows at once.
    EXPECT_THAT(json, HasSubstr(R"("Language":10},"PlayerData":{"PlayerName":"","PlayerMoney":1000,)"));
    EXPECT_THAT(json, HasSubstr(R"("PlayerSelectSkill":[],"PlayerEquipEquipDic":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("GameEnum":0,"SaveGunDataDic":null,"SaveSkillDataDic":null,)"));
    // A time that was never set is written as the first day of year 1 and not as null, while a
    // list that was never made is null.
    EXPECT_THAT(json, HasSubstr(R"("SignDate":"0001-01-01T00:00:00","MissionLockDataTimeList":null,)"));
    // A float with a whole value keeps its decimal point, so 1 is written as 1.0.
    EXPECT_THAT(json, HasSubstr(R"("FightEnemyAccurate":1.0,)"));
    EXPECT_THAT(json, testing::EndsWith(R"("ShowFreeWeaponID":0,"ShowSuperRotateCount":0})"));
}

TEST(SavedGun, StartsWithFourEmptySlotsAndNoTattoo) {
    // The whole text is compared, so a member that is added, renamed or moved fails here.
    EXPECT_EQ(Json(SaveGunData(0, 1)),
              R"({"WeaponEquipEquipDic":{"0":null,"1":null,"2":null,"3":null},"GunLevel":0,"GunHave":1,"Tatto":"",)"
              R"("TattoID":-1,"XValue":0.0,"YValue":0.0,"GunCardNum":0,"Wastage":0,"Time":"0001-01-01T00:00:00"})");
    const SaveGunData old = IOHelper::DeserializeObject<SaveGunData>(R"({"GunLevel":4,"GunHave":1})").value();
    // The text has no slot dictionary, so the four slots made by the constructor stay; code that
    // reaches for slot 3 of such an old gun still finds it.
    EXPECT_EQ(old.WeaponEquipEquipDic.size(), 4u) << "a gun saved before parts existed";
    EXPECT_EQ(old.TattoID, -1);
    EXPECT_EQ(old.GunLevel, 4);
}

// Fills the save with values that a careless writer or reader would spoil: nulls inside lists,
// empty strings, times with offsets and keys out of order.
SaveData FullSave() {
    SaveData save = SaveData::GetDefaultSaveData();
    PlayerData& player = *save.PlayerData;
    // Quotation marks need escaping, and the other letters take more than one byte in UTF-8.
    player.PlayerName = "Sköll \"der\" Wolf 狼";
    player.PlayerSelectSkill = {1, 4};
    EquipData helmet;
    helmet.ID = 3;
    helmet.Name = "Helmet3";
    helmet.Defence = 12.5f;
    // 0.1 has no exact binary form, so it survives only if enough digits are written.
    helmet.Strengthen = 0.1f;
    player.PlayerEquipEquipDic.emplace();
    (*player.PlayerEquipEquipDic)[EquipEnum::Helmet] = helmet;
    (*player.PlayerEquipEquipDic)[EquipEnum::Glove] = std::nullopt;
    player.PlayerSpaceEquipList = {{std::nullopt, helmet}};
    WeaponEquipData scope;
    scope.ID = 17;
    scope.WeaponEquipEnum = WeaponEquipEnum::Mirror;
    player.PlayerSpaceWeaponEquipList = {{scope}};

    SaveGunData gun(3, 1);
    gun.WeaponEquipEquipDic.At(3) = scope;
    gun.Tatto = "Skull";
    gun.TattoID = 5;
    gun.XValue = -0.25f;
    // Six decimals and an offset: the instant is 07:15:30.123456 in UTC.
    gun.Time = DateTime::Parse("2026-12-29T08:15:30.123456+01:00").value();
    // Gun 7 goes in before gun 1, so a reader or writer that sorted the keys would be noticed.
    save.SaveGunDataDic = {{{7, gun}, {1, SaveGunData(0, 1)}}};
    save.SaveSkillDataDic = {{{1, SaveSkillData(2, 1)}}};
    save.SavePurchaseDataDic = {{{9, {.Bei = 2, .RemoveAd = 1}}}};
    save.SignDate = DateTime::Parse("2026-02-28T23:59:59Z").value();
    // An unset time stands beside a set one, whose offset of minus three and a half hours makes it
    // 03:30 in UTC.
    save.MissionLockDataTimeList = {{DateTime(), DateTime::Parse("2027-01-01T00:00:00-03:30").value()}};
    save.MissionReceivedCountList = {{{true, false, true}, {}}};
    save.IsGetFreeReward = std::vector<bool>(100, false);
    save.BadGuysList = {{"Ada", ""}};
    // The two cards hold different things, a gun and a piece of equipment, so each leaves the
    // other's member null.
    RewardCardItem card;
    GunData rifle;
    rifle.ID = 12;
    rifle.GunName = "AK_12";
    rifle.WeaponTypeEnum = WeaponTypeEnum::Rifle;
    card.Init(CardEnum::WEAPON, rifle, 30);
    RewardCardItem piece;
    piece.Init(CardEnum::EQUIP, helmet);
    save.FreeLevelRewards = {{card, piece}};
    save.CollectEquipList = {{}};
    save.nowCountry = "BR";
    save.FightEnemyAccurate = 0.85f;
    save.GameEnum = static_cast<int>(GameEnum::CHICKEN_MODE);
    return save;
}

TEST(SaveGraph, ComesBackWholeFromItsJson) {
    const SaveData save = FullSave();
    const std::string json = Json(save);
    const SaveData back = Reread(save);
    // Comparing texts covers the written members without naming them, but a member left out by the
    // writer would be missing from both. The checks below therefore look at the text and at single
    // values too.
    EXPECT_EQ(Json(back), json) << "nothing is lost or changed on the way";

    // An enumeration used as a key is written by its name, unlike one used as a value, such as the
    // card's Type below.
    EXPECT_THAT(json, HasSubstr(R"("PlayerEquipEquipDic":{"Helmet":{"ID":3,)"));
    EXPECT_THAT(json, HasSubstr(R"("Glove":null})"));
    EXPECT_THAT(json, HasSubstr(R"("SaveGunDataDic":{"7":{"WeaponEquipEquipDic":{"0":null,)"));
    EXPECT_THAT(json, HasSubstr(R"("PlayerSpaceEquipList":[null,{)"));
    EXPECT_THAT(json, HasSubstr(R"("Type":2,"Count":30,"GunData":{"ID":12,)")) << "enumerations as numbers";
    EXPECT_THAT(json, HasSubstr(R"("GameEnum":7,)"));
    EXPECT_EQ(back.PlayerData->PlayerEquipEquipDic->At(EquipEnum::Helmet)->Defence, 12.5f);
    EXPECT_FALSE(back.PlayerData->PlayerEquipEquipDic->At(EquipEnum::Glove).has_value());
    EXPECT_EQ(back.SaveGunDataDic->begin()->first, 7) << "the order of a dictionary is kept";
    EXPECT_EQ(back.SaveGunDataDic->At(7).Time, save.SaveGunDataDic->At(7).Time) << "to the microsecond";
    EXPECT_EQ(back.SaveGunDataDic->At(7).WeaponEquipEquipDic.At(3)->ID, 17);
    EXPECT_EQ(back.MissionLockDataTimeList->front(), DateTime()) << "never set stays never set";
    EXPECT_EQ(back.PlayerData->PlayerName, save.PlayerData->PlayerName);
    EXPECT_EQ(back.FightEnemyAccurate, 0.85f);
    EXPECT_EQ(back.FreeLevelRewards->at(1).EquipData->Name, "Helmet3");
    EXPECT_FALSE(back.FreeLevelRewards->at(1).GunData.has_value());
}

TEST(SaveGraph, ReadsOlderAndNewerFilesLeniently) {
    const SaveData save =
        IOHelper::DeserializeObject<SaveData>(
            R"({"ShowRateLevel":0,"Unknown":{"x":[1]},"PlayerData":{"PlayerMoney":5,)"
            R"("PlayerSelectSkill":null,"PlayerEquipEquipDic":null},"SignDate":"2026-05-01T10:00:00Z"})")
            .value();
    EXPECT_FALSE(save.SystemData.has_value()) << "left for the start-up update";
    EXPECT_EQ(save.PlayerData->PlayerMoney, 5);
    EXPECT_EQ(save.PlayerData->PlayerFlag, 1) << "a member missing from the file keeps its constructor's value";
    // This list cannot itself be null, so a null in the file becomes an empty list; the dictionary
    // next to it in the text can be.
    EXPECT_TRUE(save.PlayerData->PlayerSelectSkill.empty());
    EXPECT_EQ(save.RankLevel, 0) << "the save's own members start at zero";
    // 12:00 at two hours ahead of UTC is the 10:00 of the text: times compare as instants,
    // whatever their offset.
    EXPECT_EQ(save.SignDate, DateTime::Parse("2026-05-01T12:00:00+02:00"));
    EXPECT_FALSE(IOHelper::DeserializeObject<SaveData>("null").has_value());
    // Leniency ends at the shape: an array where an object belongs is an error, and not a player
    // with default values.
    EXPECT_THAT(ErrorOf([] { IOHelper::DeserializeObject<SaveData>(R"({"PlayerData":[]})"); }),
                HasSubstr("expected the fields of PlayerData"));
}

}  // namespace
}  // namespace qm::test
