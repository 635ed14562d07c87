/*
 * Checks that the MediumManager comes up from its tables and answers lookups from them and from
 * the save. The Hub fixture writes small tables and a new save first; a test may replace a file or
 * edit the save, and ComeUp then creates the hub and runs one frame. ShippedHub skips the small
 * tables, so the same hub runs on the game's own files.
 */
#include <filesystem>

#include "Heard.h"
#include "engine/core/Files.h"
#include "engine/platform/Ports.h"
#include "engine/render/Texture.h"
#include "engine/scene/App.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Keeps the tokens that were sent.
class RecordedAnalytics final : public Analytics {
public:
    explicit RecordedAnalytics(std::vector<std::string>& tokens) : tokens(tokens) {}
    void Track(const std::string& token, const EventParameters&) override { tokens.push_back(token); }

private:
    // Belongs to the fixture, because Ports owns the recorder itself.
    std::vector<std::string>& tokens;
};

/// A hub that has come up over small tables and a new save.
class Hub : public WorldTest {
protected:
    Hub() {
        WriteTables();
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Ports::Current().analytics = std::make_unique<RecordedAnalytics>(sentTokens);
    }
    ~Hub() override { SaveData::Reset(); }

    void WriteTables() const {
        files.Write("Datas/EventData.csv", "ToKen,EventName,Des\nt0pen,open,start\ntAd,ad,ads\n");
        files.Write("Datas/IOSEventData.csv", "ToKen,EventName,Des\n");
        files.Write("Datas/GunData.csv",
                    "ID,GunName,Firepower,Ammunition,CriticalStrike,Accuracy,ReloadTime,WeaponTypeEnum,ShotSpeed,Star,"
                    "Price,Recoil,ShowName\n"
                    "1,M4,100,30,50,40,2,Rifle,8,1,100,10,M4\n2,P9,50,12,20,30,1,Psitol,4,1,0,6,P9\n"
                    "3,S12,150,8,30,20,3,ShotGun,2,1,200,20,S12\n7,Hawk,300,10,90,95,3,Sniper,1,4,900,30,Hawk\n");
        files.Write("Datas/EquipData.csv", "ID,Name\n");
        files.Write("Datas/SkillData.csv", "ID,Name,Damage,CD,SkillTypeEnum,Grade\n1,Grenade,100,10,Grenade,15\n");
        files.Write("Datas/WeaponEquipData.csv", "ID,Name\n");
        // Bot has level 0 and level 2 has no zombie, which leaves a gap in the level lists.
        files.Write("Datas/ZombieData.csv", "Id,Name,Level\n1,Walker,1\n2,Bot,0\n3,Brute,3\n4,Crawler,1\n");
        files.Write("Datas/ZombieSkillData.csv", "Id,Name\n");
        files.Write("Datas/SingleModeData.csv", "Id\n1\n");
        files.Write("Datas/ZombieModeData.csv",
                    "Id,Type,HpRadio,DmgRadio,Number,InitSpan\n1,1,1,1,10,2\n2,1&3,2,1.5,30,1\n");
        files.Write("Datas/StageMissionData.csv", "Id,StageType\n1,ZOMBIE_MODE\n");
        files.Write("Datas/LevelGiftData.csv", "Level,GiftType,GiftID\n");
        files.Write("Datas/LanguageData.csv",
                    "Id,English,Germany,Korean,Chinese,Japanese,Arabic,Portugal,Russian\n"
                    "1156,No video,Kein Video,비디오 없음,没有视频,動画なし,لا فيديو,Sem vídeo,Нет видео\n");
        // Rows for 1 and 13 alone, so that a match count can also meet a scene with no row.
        files.Write("Datas/MatchSceneData.csv", "Id,SceneID\n1,4\n13,16\n");
    }

    // One frame is enough for the tables and the save; gun icons may need more, at one file a
    // frame.
    MediumManager& ComeUp() {
        MediumManager& hub = *Make("MediumManager: {}").Get<MediumManager>();
        Step();
        return hub;
    }
    static SaveData& Save() { return SaveData::Instance(); }
    std::string IconFolder() const { return dataFolder / "WeaponIcons"; }

    std::vector<std::string> sentTokens;
};

TEST_F(Hub, StartingUpLoadsTheTablesUpdatesTheSaveAndSaysOpen) {
    const MediumManager& hub = ComeUp();
    EXPECT_EQ(hub.GetGunDatas().size(), 4u);
    EXPECT_EQ(hub.GetPurchaseDatas().size(), 12u);
    EXPECT_EQ(hub.PermitPurchaseData->Name, "Permit");
    ASSERT_EQ(hub.zombieTypeList.size(), 3u);
    EXPECT_THAT(hub.zombieTypeList[0], ElementsAre("Walker", "Crawler"));

    std::vector<int> guns;
    for (const GunData& gun : hub.GetAlreadyHasGunList()) guns.push_back(gun.ID);
    EXPECT_THAT(guns, ElementsAre(1, 2, 3)) << "a new save owns the starter guns once the hub is up";
    ASSERT_EQ(hub.GetAlreadyHasSkillDatas().size(), 1u);
    EXPECT_EQ(hub.CountryCount, 42);
    EXPECT_EQ(hub.AvatarCount, 24);
    EXPECT_EQ(hub.array_Name.size(), 847u);
    EXPECT_THAT(hub.array_Name, ::testing::Contains(hub.GetARandomName()));
    EXPECT_EQ(Save().BadGuysList->size(), 10u);
    // The token of the event named open in EventData; the table for iOS has no rows here.
    EXPECT_THAT(sentTokens, ElementsAre("t0pen"));
}

TEST_F(Hub, AMalformedTableEndsTheRunWithItsNameAndLine) {
    files.Write("Datas/SkillData.csv", "ID,Name,Damage\n1,Grenade,100\n2,Needle,lots\n");
    const MediumManager& hub = ComeUp();
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0], HasSubstr("SkillData"));
    EXPECT_THAT(faults[0], HasSubstr("3"));
    // The load stays unfinished, and the run is asked to end with an exit code that tells of
    // failure.
    EXPECT_TRUE(App::Current().wantsQuit);
    EXPECT_NE(App::Current().exitCode, 0);
    EXPECT_FALSE(hub.IsLoadFinished);
}

TEST_F(Hub, GunIconsAreReadFromTheirFilesAndABadOneIsSkipped) {
    // The files have to be there before ComeUp. The sprite is filed under the name up to the first
    // point, so M4.A1.png answers to M4.
    Files::Write(dataFolder / "WeaponIcons/M4.A1.png", Bitmap(IVec2(4, 2), Pixel{255, 0, 0, 255}).ToPng());
    Files::Write(dataFolder / "WeaponIcons/Broken.png", "not a picture");
    Files::Write(dataFolder / "WeaponIcons/Notes.txt", "left alone");
    MediumManager& hub = ComeUp();
    EXPECT_FALSE(hub.IsLoadFinished) << "a file a frame";
    // Three more frames are enough for the files left; the picture that cannot be decoded does not
    // hold up the end of the load.
    Step(3);
    EXPECT_TRUE(hub.IsLoadFinished);
    const Asset<Sprite> icon = hub.GetGunSprite("M4");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture->Size(), IVec2(4, 2));
    EXPECT_FALSE(hub.GetGunSprite("Broken"));
}

TEST_F(Hub, WithoutIconsTheLoadEndsAtOnce) {
    const MediumManager& hub = ComeUp();
    EXPECT_TRUE(hub.IsLoadFinished);
    EXPECT_TRUE(std::filesystem::is_directory(IconFolder())) << "the folder is made";
}

TEST_F(Hub, TextsFollowTheSavedLanguage) {
    const MediumManager& hub = ComeUp();
    const std::vector<std::pair<int, std::string>> cases{{10, "No video"},  {15, "Kein Video"}, {23, "비디오 없음"},
                                                         {6, "没有视频"},   {22, "動画なし"},   {1, "لا فيديو"},
                                                         {28, "Sem vídeo"}, {30, "Нет видео"},  {41, "No video"}};
    for (const auto& [code, text] : cases) {
        // The language is read from the save at each call, so the running hub follows a change at
        // once. Code 41 has no column and gets English.
        Save().SystemData->Language = code;
        EXPECT_EQ(hub.GetLocalText("1156"), text) << "code " << code;
    }
    EXPECT_EQ(hub.GetLocalText(""), "");
    EXPECT_EQ(hub.GetLocalText("99999"), "");
}

TEST_F(Hub, LookupsFindTheirRowOrSayThereIsNone) {
    MediumManager& hub = ComeUp();
    // 26 matches wrap to scene 13, whose row holds 16; 14 wraps to 1 and gives 4; 2 has no row and
    // gives -1.
    EXPECT_EQ(hub.GetSceneIndex(26), 16);
    EXPECT_EQ(hub.GetSceneIndex(14), 4);
    EXPECT_EQ(hub.GetSceneIndex(2), -1);
    // Wave 4 lies two past the last row, and its number grows from 30 to 30.6.
    EXPECT_FLOAT_EQ(hub.GetZombieModeDataByID(4).Number, 30.6f);
    EXPECT_EQ(hub.GetStageMissionDataByID(1)->StageType, GameEnum::ZOMBIE_MODE);
    EXPECT_EQ(hub.GetStageMissionDataByID(2), nullptr);

    EXPECT_FALSE(hub.GetUISprite(SpriteAtlasEnum::SkillAtlas, "Grenade")) << "no atlas yet";
    auto atlas = MakeAsset<SpriteAtlas>(
        OrderedMap<std::string, Asset<Sprite>>{{"Grenade", Sprite::FromTexture(MakeAsset<Texture>(Bitmap(IVec2(2))))}});
    hub.AddSpriteAtlas("SkillAtlas", atlas);
    EXPECT_TRUE(hub.GetUISprite(SpriteAtlasEnum::SkillAtlas, "Grenade"));
    EXPECT_FALSE(hub.GetUISprite(SpriteAtlasEnum::SkillAtlas, "Shield"));
    EXPECT_THAT(ErrorOf([&] { hub.AddSpriteAtlas("SkillAtlas", atlas); }), HasSubstr("SkillAtlas"));
}

TEST_F(Hub, AGrantedGunIsNewOnceAndACardAfterwards) {
    MediumManager& hub = ComeUp();
    const Heard power(EventTypeEnum::FreshPlayerPower);
    // Gun 7 is the last row and not among the starter guns, so the first grant makes an entry at
    // level 0 and the second turns into a card; the power refresh comes with the new entry alone.
    const GunData hawk = hub.GetGunDatas().back();
    hub.AddGunDataInSaveGunDataDic(hawk);
    hub.AddGunDataInSaveGunDataDic(hawk);
    const SaveGunData& owned = Save().SaveGunDataDic->At(7);
    EXPECT_EQ(owned.GunLevel, 0);
    EXPECT_EQ(owned.GunCardNum, 1);
    EXPECT_EQ(power.count, 1);
}

TEST_F(Hub, ALaunchWarmsBothCarriedGunsUpToTheCap) {
    MediumManager& hub = ComeUp();
    SaveGunData& main = Save().SaveGunDataDic->At(1);
    // Already at the cap of 50 points, so the launch leaves it there, while gun 2, the other one
    // carried, gets its point.
    main.Wastage = 50;
    main.Time = DateTime::Now().Plus(-100);
    hub.Warm();
    EXPECT_EQ(main.Wastage, 50);
    EXPECT_EQ(Save().SaveGunDataDic->At(2).Wastage, 1);

    // Gun 7 has no entry in the save, so warming has to make one before it can add the point.
    Save().PlayerData->SubWeapon = 7;
    hub.Warm();
    EXPECT_EQ(Save().SaveGunDataDic->At(7).Wastage, 1) << "a carried gun that the save lost is owned again";
}

TEST_F(Hub, GunValuesOfAGunNotHeldCountAsNew) {
    const MediumManager& hub = ComeUp();
    // With no entry in the save, gun 7 gets the plain table value of 300, as a new gun would.
    EXPECT_EQ(hub.GetGunFinalPropValueByID(7).firepower, 300);
    EXPECT_EQ(hub.GetGunPropValueByID(1).ammunition, 30);
    EXPECT_THAT(ErrorOf([&] { hub.GetGunPropValueByID(99); }), HasSubstr("99"));
    EXPECT_EQ(hub.GetSkillPropValueByID(1).damage, 100) << "skill 1 at level 1";
}

TEST_F(Hub, TheFreeCollectComesBackOnANewDateAlsoOnNewYearsDay) {
    using namespace std::chrono;
    const auto noon = [](year_month_day day) {
        return WallClock::TimePoint(local_days(day).time_since_epoch() + hours(12));
    };
    Save().CollectDateTime = DateTime(noon(2026y / December / 31));
    // The clock is held on the day after the stored date, across a change of year, and set free
    // before the check so that later tests have a running clock.
    WallClock::StopAt(noon(2027y / January / 1));
    const bool free = ComeUp().isFirstCollectChickenEquip;
    WallClock::Release();
    EXPECT_TRUE(free);
}

// Writes no tables, so the hub reads the ones that ship with the game.
class ShippedHub : public WorldTest {
protected:
    ShippedHub() { SaveData::Reset(SaveData::GetDefaultSaveData()); }
    ~ShippedHub() override { SaveData::Reset(); }
};

TEST_F(ShippedHub, ComesUpOnTheShippedTables) {
    MediumManager& hub = *Make("MediumManager: {}").Get<MediumManager>();
    Step();
    EXPECT_EQ(hub.GetGunDatas().size(), 36u);
    EXPECT_EQ(hub.GetAlreadyHasGunList().size(), 3u);
    for (const int gun : {1, 2, 3}) EXPECT_NO_THROW(hub.GetGunFinalPropValueByID(gun));
    EXPECT_NO_THROW(hub.GetSkillPropValueByID(1));
    EXPECT_FALSE(hub.zombieTypeList.empty());
    EXPECT_NE(hub.GetSceneIndex(1), -1);
    // One code for each language column, so an empty cell in any of them fails. 1156 is the tip
    // for a video that is not ready.
    for (const int code : {10, 15, 23, 6, 22, 1, 28, 30}) {
        SaveData::Instance().SystemData->Language = code;
        EXPECT_NE(hub.GetLocalText("1156"), "") << "code " << code;
    }
}

}  // namespace
}  // namespace qm::test
