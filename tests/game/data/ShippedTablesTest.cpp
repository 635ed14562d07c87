// Checks the tables that ship: each loads into its records, and the game's rules about their rows hold.
#include <climits>
#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "game/data/ArmoryData.h"
#include "game/data/BattleData.h"
#include "game/data/DataManager.h"
#include "game/data/GeneralData.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Gt;
using ::testing::UnorderedElementsAreArray;

/// Every text id that some part of the game shows.
const std::vector<std::string> kShownTextIds = {
    "1023", "1024", "1052", "1057", "1066", "1089", "1090", "1106", "1107", "1108", "1109", "1112",
    "1117", "1119", "1125", "1126", "1127", "1128", "1129", "1132", "1133", "1135", "1136", "1137",
    "1138", "1141", "1142", "1143", "1144", "1145", "1146", "1147", "1148", "1149", "1150", "1151",
    "1152", "1153", "1154", "1155", "1156", "1157", "1158", "1159", "1160", "1161", "1162", "1164",
};

// Both event tables must hold exactly these ten names, in whatever order. A new event has to be
// added here and to both tables.
const std::vector<std::string> kEventNames = {"open",        "stage_start", "stage_end", "match_start",   "match_end",
                                              "fight_start", "fight_end",   "ad",        "set_player_id", "deeplink"};

template <class T>
std::vector<T> Rows() {
    std::vector<T> rows;
    DataManager::CreateData(rows);
    return rows;
}

// Copies one field of each row and keeps the row order, which lets a test check the order of the
// ids as well as their values.
template <class T, class Key>
std::vector<Key> Column(const std::vector<T>& rows, Key T::* member) {
    std::vector<Key> values;
    for (const T& row : rows) values.push_back(row.*member);
    return values;
}

// A set drops repeats, so a smaller set means a duplicate: {3, 5, 3} leaves 2 of 3. An empty list
// counts as unique.
template <class Key>
bool Unique(const std::vector<Key>& values) {
    return std::set<Key>(values.begin(), values.end()).size() == values.size();
}

// Gives 1, 2, ... count, the ids expected of a table numbered without gaps.
std::vector<int> OneTo(int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

/// A piece's one stat: the other three are 0.
float SlotStat(const EquipData& piece) { return piece.Defence + piece.Health + piece.MoveSpeed + piece.Damage; }

using ShippedTables = WorldTest;

TEST_F(ShippedTables, GunsClimbWithTheirStarsAndFitTheStoreBars) {
    const auto guns = Rows<GunData>();
    // This has to stop the test when it fails, because the code below finds a gun by its id as
    // guns[id - 1].
    ASSERT_THAT(Column(guns, &GunData::ID), ElementsAreArray(OneTo(36)));
    EXPECT_TRUE(Unique(Column(guns, &GunData::GunName)));

    // The groups hold pointers into guns, so guns must outlive them and must not be resized. The
    // map's order also matters: the last loop relies on going from the lowest star to the highest.
    std::map<int, std::vector<const GunData*>> byStar;
    std::set<WeaponTypeEnum> types;
    for (const GunData& gun : guns) {
        byStar[gun.Star].push_back(&gun);
        types.insert(gun.WeaponTypeEnum);
        EXPECT_EQ(gun.GunName.find('.'), std::string::npos) << gun.GunName << " would be cut at its icon's suffix";
        EXPECT_FALSE(gun.ShowName.empty()) << gun.ID;
        EXPECT_GT(gun.Firepower, 0.f) << gun.ID;
        EXPECT_LE(gun.Firepower, 1200.f) << gun.ID;
        // These three stats share one upper limit of 50, while firepower has its own of 1200. A
        // gun that goes above its limit needs the limit changed here too.
        for (const float bar : {static_cast<float>(gun.Ammunition), gun.Accuracy, gun.CriticalStrike}) {
            EXPECT_GT(bar, 0.f) << gun.ID;
            EXPECT_LE(bar, 50.f) << gun.ID;
        }
        EXPECT_GT(gun.ShotSpeed, 0.f) << gun.ID;
    }
    EXPECT_EQ(types.size(), 5u);
    EXPECT_THAT(Column(guns, &GunData::GunName), testing::Contains("HarrierR4"));
    EXPECT_THAT(Column(guns, &GunData::Price), testing::Contains(0)) << "a gun for a video";

    ASSERT_EQ(byStar.size(), 5u);
    EXPECT_EQ(byStar.begin()->first, 1);
    for (const int id : {1, 2, 3, 33, 35, 36}) EXPECT_EQ(guns[id - 1].Star, 1) << id;
    EXPECT_GE(byStar[1].size(), 8u) << "several one-star guns besides the starting and sign-in ones";

    // Each star's guns cost more than every gun of the star below, and hit harder on average.
    float lastMeanFirepower = 0;
    // Starts below any price, so that the lowest star passes its first comparison.
    int lastTopPrice = -1;
    for (const auto& [star, ofStar] : byStar) {
        float firepower = 0;
        // INT_MAX stays in place when a star has no priced gun, so such a star passes the price
        // check and leaves 0 as the top price for the next star.
        int lowPrice = INT_MAX, topPrice = 0;
        for (const GunData* gun : ofStar) {
            // Adds up the mean in parts: two guns of 100 and 200 give 50 + 100 = 150.
            firepower += gun->Firepower / static_cast<float>(ofStar.size());
            // A gun priced 0 is left out of the lowest price, since it would otherwise put its
            // star below the one before.
            if (gun->Price > 0) lowPrice = std::min(lowPrice, gun->Price);
            topPrice = std::max(topPrice, gun->Price);
        }
        EXPECT_GT(firepower, lastMeanFirepower) << star;
        EXPECT_GT(lowPrice, lastTopPrice) << star;
        lastMeanFirepower = firepower;
        lastTopPrice = topPrice;
    }
}

TEST_F(ShippedTables, EquipmentAndWeaponPartsHaveFivePiecesPerSlot) {
    const auto equipment = Rows<EquipData>();
    ASSERT_EQ(equipment.size(), 30u);
    ASSERT_THAT(Column(equipment, &EquipData::ID), ElementsAreArray(OneTo(30)));
    for (const EquipData& piece : equipment) {
        // Ids run through the five stars of one slot before the next slot begins. Id 7 gives 6 % 5
        // + 1 = star 2, and 6 / 5 = slot 1, so the order of the enumerators has to match the order
        // of the table.
        const int star = (piece.ID - 1) % 5 + 1;
        EXPECT_EQ(piece.Name, EnumName(piece.EquipEnum) + std::to_string(star));
        EXPECT_EQ(piece.Star, star) << piece.Name;
        EXPECT_EQ(static_cast<int>(piece.EquipEnum), (piece.ID - 1) / 5) << piece.Name;
        // Id - 2 is the index of the row just before: id 7 is compared with equipment[5], which is
        // id 6. A one-star piece opens a new slot and has no smaller piece to beat, so it only has
        // to be above 0.
        EXPECT_GT(SlotStat(piece), star > 1 ? SlotStat(equipment[piece.ID - 2]) : 0.f) << piece.Name;
    }

    const auto parts = Rows<WeaponEquipData>();
    ASSERT_EQ(parts.size(), 20u);
    for (const WeaponEquipData& part : parts) {
        const int star = (part.ID - 1) % 5 + 1;
        EXPECT_EQ(part.Name, EnumName(part.WeaponEquipEnum) + std::to_string(star));
        EXPECT_EQ(part.Star, star) << part.Name;
        EXPECT_EQ(static_cast<int>(part.WeaponEquipEnum), (part.ID - 1) / 5) << part.Name;
        // Parts need only some stat above 0. Unlike equipment, they aren't required to grow with
        // their stars here.
        EXPECT_GT(part.Damage + static_cast<float>(part.Bullet) + part.Accurate + part.Critc, 0.f) << part.Name;
    }
}

TEST_F(ShippedTables, SkillsAreTheEightKindsAndLevelGiftsHandThemOut) {
    const auto skills = Rows<SkillData>();
    const std::vector<std::string> kinds = {"Grenade",  "Needle",      "Smoke",  "Shield",
                                            "FireBomb", "NightVision", "Freeze", "Platform"};
    ASSERT_EQ(skills.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The place in the table fixes both id and kind. The gift check below depends on this when
        // it finds a skill as skills[GiftID - 1].
        EXPECT_EQ(skills[i].ID, static_cast<int>(i) + 1);
        EXPECT_EQ(skills[i].Name, kinds[i]);
        EXPECT_EQ(EnumName(skills[i].SkillTypeEnum), kinds[i]);
        EXPECT_GT(skills[i].CD, 0.f) << kinds[i];
    }
    EXPECT_EQ(skills[0].Star, 1);
    EXPECT_EQ(skills[0].LevelLimit, 1);

    const auto gifts = Rows<LevelGiftData>();
    EXPECT_THAT(Column(gifts, &LevelGiftData::Level), ElementsAreArray(OneTo(100)));
    std::vector<int> giftedSkills;
    for (const LevelGiftData& gift : gifts) {
        if (gift.GiftType == LevelGiftEnum::SKILL) {
            giftedSkills.push_back(gift.GiftID);
            // Stops the test before an id outside 1 to 8 is used as an index on the next line.
            ASSERT_TRUE(gift.GiftID >= 1 && gift.GiftID <= 8) << gift.Level;
            EXPECT_GE(gift.Level, skills[gift.GiftID - 1].LevelLimit) << "a skill is given once it opens";
        } else if (gift.GiftType == LevelGiftEnum::WEAPON) {
            EXPECT_TRUE(gift.GiftID >= 1 && gift.GiftID <= 36) << gift.Level;
        } else {
            EXPECT_TRUE(gift.GiftID >= 1 && gift.GiftID <= 4) << gift.Level;
        }
    }
    // Skill 1 isn't among the gifts; it is the one checked above to be open from level 1. The
    // other seven must each be given exactly once, at whatever level, so a repeated gift fails as
    // well.
    EXPECT_THAT(giftedSkills, UnorderedElementsAreArray({2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ShippedTables, ZombiesWavesAndBotsFitTogether) {
    const auto zombies = Rows<ZombieData>();
    const auto zombieSkills = Rows<ZombieSkillData>();
    EXPECT_TRUE(Unique(Column(zombies, &ZombieData::Id)));
    EXPECT_TRUE(Unique(Column(zombies, &ZombieData::Name)));
    EXPECT_TRUE(Unique(Column(zombieSkills, &ZombieSkillData::Id)));
    const std::vector<int> skillIds = Column(zombieSkills, &ZombieSkillData::Id);

    std::set<int> levels;
    std::set<std::string> bots;
    for (const ZombieData& zombie : zombies) {
        EXPECT_GT(zombie.Hp, 0.f) << zombie.Name;
        EXPECT_GT(zombie.AtkSpan, 0.f) << zombie.Name;
        // Level 0 marks a bot. Bots are gathered by name and kept out of levels, so a wave that
        // asks for level 0 fails below.
        if (zombie.Level == 0) {
            bots.insert(zombie.Name);
            // With a reach of 100 the draw starts at 30. At 70 or less it would start at 0 or
            // below.
            EXPECT_GT(zombie.AtkRange, 70.f) << zombie.Name << " draws its reach from 70 below it";
        } else {
            levels.insert(zombie.Level);
        }
        if (zombie.Skill.empty()) continue;
        for (const std::string_view part : Split(zombie.Skill, '&')) {
            // Skill ids are joined by '&'. A part that isn't a number becomes -1, which then fails
            // as an unknown id instead of being passed over.
            EXPECT_THAT(skillIds, testing::Contains(ParseNumber<int>(part).value_or(-1))) << zombie.Name;
        }
    }
    // Five guns on two sides make ten names, such as PistolTeammateNew, and each must be the name
    // of a level 0 row.
    for (const char* gun : {"Pistol", "SMG", "Rifle", "SR", "ShotGun"}) {
        for (const char* side : {"TeammateNew", "EnemyNew"}) EXPECT_TRUE(bots.contains(std::string(gun) + side));
    }

    const auto waves = Rows<ZombieModeData>();
    ASSERT_FALSE(waves.empty());
    EXPECT_THAT(Column(waves, &ZombieModeData::Id), ElementsAreArray(OneTo(static_cast<int>(waves.size()))));
    for (size_t i = 0; i < waves.size(); ++i) {
        // A wave names zombie levels, not zombie ids: "1&3" needs at least one zombie of level 1
        // and one of level 3.
        for (const std::string_view part : Split(waves[i].Type, '&')) {
            EXPECT_TRUE(levels.contains(ParseNumber<int>(part).value_or(-1))) << "wave " << waves[i].Id;
        }
        EXPECT_GE(waves[i].Number, 1.f);
        // The first wave has no wave before it to compare with. Later ones may equal the one
        // before but not drop below it.
        if (i == 0) continue;
        EXPECT_GE(waves[i].HpRadio, waves[i - 1].HpRadio) << waves[i].Id;
        EXPECT_GE(waves[i].DmgRadio, waves[i - 1].DmgRadio) << waves[i].Id;
        EXPECT_GE(waves[i].Number, waves[i - 1].Number) << waves[i].Id;
    }
}

TEST_F(ShippedTables, ModesScenesAndEventsAreComplete) {
    const auto scenes = Rows<MatchSceneData>();
    EXPECT_THAT(Column(scenes, &MatchSceneData::Id), ElementsAreArray(OneTo(13)));
    std::vector<int> sceneIds = Column(scenes, &MatchSceneData::SceneID);
    // Thirteen distinct numbers with 4 as the lowest and 16 as the highest leave no room for a
    // gap, so together these checks prove that each number from 4 to 16 is used once.
    std::ranges::sort(sceneIds);
    EXPECT_EQ(sceneIds.front(), 4);
    EXPECT_EQ(sceneIds.back(), 16);
    EXPECT_TRUE(Unique(sceneIds));

    const auto stages = Rows<SingleModeData>();
    EXPECT_THAT(Column(stages, &SingleModeData::Id), testing::IsSupersetOf({1, 2}));
    EXPECT_THAT(Column(stages, &SingleModeData::Number), Each(Gt(0)));
    EXPECT_TRUE(Unique(Column(Rows<StageMissionData>(), &StageMissionData::Id)));

    // These rows are copied as plain EventData so that one loop can check both tables. Tokens must
    // differ within a table, but the two tables aren't compared with each other.
    const auto otherPlatform = Rows<IOSEventData>();
    for (const std::vector<EventData>& events :
         {Rows<EventData>(), std::vector<EventData>(otherPlatform.begin(), otherPlatform.end())}) {
        EXPECT_THAT(Column(events, &EventData::EventName), UnorderedElementsAreArray(kEventNames));
        EXPECT_TRUE(Unique(Column(events, &EventData::ToKen)));
        for (const EventData& event : events) EXPECT_FALSE(event.ToKen.empty()) << event.EventName;
    }
}

TEST_F(ShippedTables, EveryShownTextIsThereInEveryLanguage) {
    const auto texts = Rows<LanguageData>();
    EXPECT_TRUE(Unique(Column(texts, &LanguageData::Id)));
    // Texts beyond the shown ones are allowed, but they too must be filled in for all eight
    // languages below.
    EXPECT_THAT(Column(texts, &LanguageData::Id), testing::IsSupersetOf(kShownTextIds));
    for (const LanguageData& text : texts) {
        for (const std::string* language : {&text.English, &text.Germany, &text.Korean, &text.Chinese, &text.Japanese,
                                            &text.Arabic, &text.Portugal, &text.Russian}) {
            EXPECT_FALSE(language->empty()) << text.Id;
            // The full-width comma is barred from every language, Chinese and Japanese included.
            EXPECT_EQ(language->find("，"), std::string::npos) << text.Id;
        }
    }
}

TEST_F(ShippedTables, BotNamesAreEightHundredFortySevenDistinctHandles) {
    const std::vector<std::string> names = DataManager::LoadLines("Datas/BotNames");
    EXPECT_EQ(names.size(), 847u);
    EXPECT_TRUE(Unique(names));
    const std::regex plain("[A-Z][A-Za-z]*");
    // regex_match needs the whole name to fit, so one digit, space or accented letter is enough to
    // make a name not plain: 847 - 837 = 10.
    const auto plainCount =
        std::ranges::count_if(names, [&](const std::string& name) { return std::regex_match(name, plain); });
    EXPECT_EQ(plainCount, 837) << "ten carry other characters";
    // The limit counts bytes, so a letter that takes several bytes in UTF-8 uses up more than one
    // of the 16.
    for (const std::string& name : names) EXPECT_LE(name.size(), 16u) << name;
}

}  // namespace
}  // namespace qm::test
