/*
 * Checks how match line-ups are built: first the stats of single bots, drawn straight from Roster
 * with a seeded global Random, then whole teams as GameManager makes them. The second half runs on
 * a fixture that writes small gun and skill tables and prepares a save. A test edits that save
 * first and then calls Start, which hands it over, brings up the managers and returns the one to
 * question. Changes made after Start have to go to SaveData::Instance() instead.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// The IDs run from 11 to 18, apart from the row indexes 0 to 7, so a list holding 11 is known to
// hold an ID and not an index.
std::vector<SkillData> SkillTable() {
    std::vector<SkillData> skills(8);
    for (int i = 0; i < 8; ++i) skills[i].ID = 11 + i;
    return skills;
}

TEST(RankBot, AtTheFirstRankFightsWeaklyWithTheFirstSkill) {
    // Seeded once, outside the loop: the 50 bots come from different places in one repeatable
    // random stream, and the exact values must hold for each of them.
    Random = RandomSource(3);
    for (int i = 0; i < 50; ++i) {
        SportPlayerInfo bot;
        Roster::SetCommonBotStats(bot, 1, 0, SkillTable());
        ASSERT_FLOAT_EQ(bot.Damage, 5);
        // Rank level 1 costs a thirtieth of a point: 5 - 0.0333 is about 4.967.
        ASSERT_FLOAT_EQ(bot.Accurate, 5 - 1.f / 30);
        ASSERT_FLOAT_EQ(bot.SkillRange, 0.25f);
        ASSERT_FLOAT_EQ(bot.coverRange, 0.22f);
        ASSERT_THAT(bot.SkillList, ElementsAre(11));
        const int level = Roster::BotLevel(1);
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 4);
    }
}

TEST(RankBot, DrawsOneToThreeDistinctSkillsFromAPoolThatGrowsWithRank) {
    struct Case {
        int rankLevel;
        int poolSize;
    };
    // Levels 20 and 21 lie on either side of the step from 7 to 8 skills; level 40 shows that the
    // pool stays at the eight rows the table has.
    for (const Case& c : {Case{9, 4}, Case{20, 7}, Case{21, 8}, Case{40, 8}}) {
        EXPECT_EQ(Roster::SkillPoolSize(c.rankLevel), c.poolSize);
        Random = RandomSource(c.rankLevel);
        std::set<size_t> counts;
        std::set<int> seen;
        // 300 bots make it all but certain that each list length and each skill of the pool turns
        // up, which the checks after the loop require.
        for (int i = 0; i < 300; ++i) {
            SportPlayerInfo bot;
            Roster::SetCommonBotStats(bot, c.rankLevel, 40, SkillTable());
            counts.insert(bot.SkillList.size());
            // A set drops duplicates, so equal sizes mean that no skill was drawn twice for one
            // bot.
            ASSERT_EQ(std::set(bot.SkillList.begin(), bot.SkillList.end()).size(), bot.SkillList.size());
            seen.insert(bot.SkillList.begin(), bot.SkillList.end());
        }
        EXPECT_THAT(counts, ElementsAre(1, 2, 3)) << "rank level " << c.rankLevel;
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.poolSize)) << "rank level " << c.rankLevel;
        // Together with the count above, the highest ID settles which skills were in the pool: at
        // level 9, four different ones with none above 14 can only be 11 to 14, the first four
        // rows.
        EXPECT_EQ(*seen.rbegin(), 10 + c.poolSize) << "rank level " << c.rankLevel;
    }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

/// Three guns, the first of 200 firepower, and eight skills; the player owns guns 1 to 3 and skills 1 and 2.
class Rosters : public WorldTest {
protected:
    Rosters() {
        files.Write("Datas/GunData.csv",
                    "ID,GunName,Firepower,Ammunition,CriticalStrike,Accuracy,Star,Price\n"
                    "1,Ash,200,30,10,50,1,0\n2,Birch,300,30,10,50,1,100\n3,Cedar,400,30,10,50,1,100\n");
        std::string skills = "ID,Name,Star,SkillTypeEnum,LevelLimit\n";
        for (int id = 1; id <= 8; ++id) skills += Format("{},Skill{},1,{},1\n", id, id, id);
        files.Write("Datas/SkillData.csv", skills);
        save = SaveData::GetDefaultSaveData();
        save.PlayerData->PlayerLevel = 0;
        // The collect-and-survive test relies on this figure: its bot is expected to have 500
        // health, half of it.
        save.PlayerData->PlayerHp = 1000;
    }
    ~Rosters() override { Log::SetEnabled(true); }

    // The save has to be in place before the managers come up. Skill 2 is added last because a new
    // save has no skill dictionary at all; the entry can only be written once start-up has made
    // one.
    GameManager& Start() {
        SaveData::Reset(save);
        MediumManager::Instance();
        Step();
        (*SaveData::Instance().SaveSkillDataDic)[2] = SaveSkillData(1, 1);
        return GameManager::Instance();
    }

    SaveData save;
};

TEST_F(Rosters, AtTheFirstRankTeamMatesGetANewPlayersHealthAndOpponentsNone) {
    // 11 and 12 are the two sides of the limit: team mates have 20 health while fewer than 12
    // matches were started and 10 from then on.
    for (const int startedMatches : {0, 11, 12}) {
        save.MatchGameStartTimes = startedMatches;
        // A new world for each case keeps the managers and line-ups of the case before out of this
        // one.
        RestartWorld();
        GameManager& manager = Start();
        manager.SetRankMatchPlayersInfos();
        ASSERT_EQ(manager.OneSportPlayerList.size(), 5u);
        ASSERT_EQ(manager.TwoSportPlayerList.size(), 5u);
        // Index 0 is the player, who gets no bot stats, so the mates are entries 1 to 4 with UIDs
        // 1001 to 1004.
        for (int i = 1; i < 5; ++i) {
            const SportPlayerInfo& mate = *manager.OneSportPlayerList[i];
            EXPECT_EQ(mate.UID, 1000 + i);
            EXPECT_FLOAT_EQ(mate.Health, startedMatches < 12 ? 20 : 10) << startedMatches << " matches";
            EXPECT_FLOAT_EQ(mate.Damage, 5);
            EXPECT_GE(mate.RankPoint, 0) << "never negative";
            EXPECT_LE(mate.RankPoint, 4);
            EXPECT_THAT(mate.SkillList, ElementsAre(1));
        }
        for (int j = 0; j < 5; ++j) {
            const SportPlayerInfo& opponent = *manager.TwoSportPlayerList[j];
            EXPECT_EQ(opponent.UID, 2000 + j);
            EXPECT_FLOAT_EQ(opponent.Health, 10);
            EXPECT_EQ(opponent.RankPoint, 0);
            EXPECT_TRUE(opponent.GunData);
        }
    }
}

TEST_F(Rosters, ThePlayerLeadsTheTeamAsHimselfWithoutBotStats) {
    save.RankPoint = 37;
    save.PlayerData->PlayerName = "Wren";
    save.PlayerData->PlayerFlag = 9;
    GameManager& manager = Start();
    manager.SetRankMatchPlayersInfos();
    const SportPlayerInfo& self = *manager.OneSportPlayerList.front();
    EXPECT_EQ(self.UID, 1000);
    EXPECT_EQ(self.Name, "Wren");
    EXPECT_EQ(self.Country, 9);
    EXPECT_EQ(self.RankPoint, 37);
    EXPECT_TRUE(self.IsPlayer);
    EXPECT_TRUE(self.IsWin);
    EXPECT_THAT(self.SkillList, IsEmpty());
    // The bots of the test above have at least 10 health, so 0 shows that no bot stats were
    // written to the player's entry.
    EXPECT_EQ(self.Health, 0);
    ASSERT_TRUE(self.GunData);
    EXPECT_EQ(self.GunData->ID, SaveData::Instance().PlayerData->MainWeapon);
}

TEST_F(Rosters, AMatchShowsNoNameTwiceAndSomeOpponentsAreTheSavesRivals) {
    GameManager& manager = Start();
    int rivals = 0;
    for (int build = 0; build < 40; ++build) {
        manager.SetRankMatchPlayersInfos();
        // Begins empty for each build but is shared by both teams: a name may come back in a later
        // match, not on the other side of the same one.
        std::vector<std::string> names;
        for (const auto& list : {manager.OneSportPlayerList, manager.TwoSportPlayerList}) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i]->IsPlayer || list[i]->Name == "Player") continue;
                EXPECT_THAT(names, testing::Not(testing::Contains(list[i]->Name)));
                names.push_back(list[i]->Name);
            }
        }
        for (const auto& opponent : manager.TwoSportPlayerList) {
            if (!opponent->IsBadGuy) continue;
            ++rivals;
            const std::vector<std::string>& saved = *SaveData::Instance().BadGuysList;
            const auto index = std::ranges::find(saved, opponent->Name) - saved.begin();
            // A name that is not found gives an index equal to the size, and stopping here keeps
            // the two at() calls in range. The three lists run in parallel, so one index yields a
            // rival's name, avatar and country.
            ASSERT_LT(index, saved.size());
            EXPECT_EQ(opponent->Avatar, SaveData::Instance().BadGuysAvater->at(index));
            EXPECT_EQ(opponent->Country, SaveData::Instance().BadGuysCountry->at(index));
        }
    }
    // 40 builds of five opponents make 200, so this accepts from 40 to 80 rivals.
    EXPECT_NEAR(rivals / 200.0, 0.3, 0.1);
}

TEST_F(Rosters, ACollectAndSurviveBotIsMeasuredAgainstThePlayer) {
    save.RankLevel = 3;
    GameManager& manager = Start();
    SaveData::Instance().PlayerData->PlayerSelectSkill = {1, 2};
    const std::shared_ptr<SportPlayerInfo> bot = manager.GetASportPlayerInfo(-1000);
    EXPECT_EQ(bot->UID, -1000);
    EXPECT_FLOAT_EQ(bot->Health, 500);
    // 80 is 0.4 of the 200 firepower of gun 1 in the fixture's table.
    EXPECT_FLOAT_EQ(bot->Damage, 80);
    EXPECT_FLOAT_EQ(bot->Accurate, 3.5f - 3.f / 30);
    EXPECT_FLOAT_EQ(bot->coverRange, 0.5f);
    EXPECT_THAT(bot->SkillList, testing::UnorderedElementsAre(1, 2)) << "two skills owned, so both rows";
    // At rank level 1 the first test allows levels 1 to 4; at rank level 3 the span is again four
    // wide but starts at 11.
    EXPECT_GE(bot->Level, 11);
    EXPECT_LE(bot->Level, 14);
}

TEST_F(Rosters, EachLauncherLeavesAloneTheFlagsThatAreNotItsOwn) {
    GameManager& manager = Start();
    // Everything is switched on first, so that a flag found off afterwards was cleared by the
    // launcher and was not merely off all along.
    manager.IsRankMatching = manager.IsTaskMode = manager.IsFinished = true;
    manager.RoundCount = 3;
    manager.OneLightList = {true};
    manager.MatchStart();
    EXPECT_TRUE(manager.IsMatching);
    EXPECT_TRUE(manager.IsRankMatching);
    EXPECT_FALSE(manager.IsTaskMode || manager.IsFinished);
    EXPECT_EQ(manager.RoundCount, 1);
    EXPECT_THAT(manager.OneLightList, IsEmpty());

    // MatchStart has just cleared this flag. It is set again because the three launchers run on
    // the same manager, and the next one has to be seen leaving it on.
    manager.IsTaskMode = true;
    manager.RankMatchStart();
    EXPECT_TRUE(manager.IsRankMatching && manager.IsTaskMode);
    EXPECT_FALSE(manager.IsMatching);

    manager.ChickenModeStart();
    EXPECT_TRUE(manager.IsChickenMode);
    EXPECT_FALSE(manager.IsTaskMode || manager.IsRankMatching);
}

}  // namespace
}  // namespace qm::test
