/*
 * Drives the kill feed and the taunts of a BattleHUD through the events and keys that reach it in
 * play. The fixture fills the save and both rosters, and MakeHud builds the HUD in a given mode
 * with a row template as the feed's first child. Tests broadcast kills or push keys, let time
 * pass, and then read the rows from the feed's children, starting at index 1 to skip the template.
 * Rows leave by themselves after a few seconds, so the time passed before a check matters.
 */
#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/HudRules.h"
#include "game/battle/KillItem.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/EventCenter.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// A HUD with the feed, its row template and the taunt keys, and no battle behind it.
class KillFeed : public WorldTest {
protected:
    // Fighters 1000 to 1004 are Mate0 to Mate4 and 2000 to 2004 are Rival0 to Rival4. The player
    // is "Me", which is on neither roster, so a test can tell the player's own kills by name.
    KillFeed() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        SaveData::Instance().PlayerData->PlayerName = "Me";
        GameManager& state = GameManager::Instance();
        for (int i = 0; i < 5; ++i) {
            state.OneSportPlayerList.push_back(Fighter(1000 + i, Format("Mate{}", i)));
            state.TwoSportPlayerList.push_back(Fighter(2000 + i, Format("Rival{}", i)));
        }
    }
    // Undoes what the constructor put into the singletons. The pointer to the save is cleared
    // before the save itself is reset.
    ~KillFeed() override {
        Log::SetEnabled(true);
        GameManager::Instance().OneSportPlayerList.clear();
        GameManager::Instance().TwoSportPlayerList.clear();
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    static std::shared_ptr<SportPlayerInfo> Fighter(int uid, std::string name) {
        auto info = std::make_shared<SportPlayerInfo>();
        info->UID = uid;
        info->Name = std::move(name);
        info->Avatar = 3;
        return info;
    }
    // Sets the mode before the HUD is made and takes one step so it can start. It may be called
    // several times in a test; feed then points to the newest HUD's rows.
    BattleHUD& MakeHud(GameEnum mode) {
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        Object& hud = Make(R"(
BattleHUD: {_killSettleParent: Feed}
Mocking: {_mockingParent: Picker}
children:
  Picker: {active: false}
  Feed:
    children:
      Row:
        CanvasGroup: {}
        KillItem:
          _thisGroup: .
          _killerName: Kill/Killer
          _DeadName: Kill/Dead
          _playerHead: Player/Head
          _playerName: Player/Name
          _playerPhiz: Player/Phiz
          _enemyHead: Enemy/Head
          _enemyName: Enemy/Name
          _enemyPhiz: Enemy/Phiz
          _teamColor: OurSide
          _enemyColor: TheirSide
        children:
          Kill: {children: {Killer: {Text: {}}, Dead: {Text: {}}}}
          Player: {children: {Head: {Image: {}}, Name: {Text: {}}, Phiz: {Image: {}}}}
          Enemy: {children: {Head: {Image: {}}, Name: {Text: {}}, Phiz: {Image: {}}}})");
        feed = hud.Find("Feed");
        Step();
        return *hud.Get<BattleHUD>();
    }
    /// The rows' heights in the feed, the hidden template left out.
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (int i = 1; i < feed->ChildCount(); ++i) heights.push_back(feed->Child(i).LocalPosition().y);
        return heights;
    }
    /// Which layout each live row shows.
    std::vector<std::string> Layouts() const {
        std::vector<std::string> layouts;
        // A row adds one entry for each layout it shows, so a row with two layouts on would make
        // the list too long.
        for (int i = 1; i < feed->ChildCount(); ++i)
            for (const char* layout : {"Kill", "Player", "Enemy"})
                if (feed->Child(i).Find(layout)->IsActiveSelf()) layouts.emplace_back(layout);
        return layouts;
    }
    static void Kill(const std::string& killer, bool ownSide) {
        // The literal is wrapped so that the event carries two std::string arguments and not a
        // character pointer.
        EventCenter::Broadcast(EventTypeEnum::AddKillSettlement, killer, std::string("Victim"), false, ownSide);
    }

    Ref<Object> feed;
};

TEST_F(KillFeed, RowsStackFromTheTopAndCloseUpAsTheOldestGoes) {
    MakeHud(GameEnum::ZOMBIE_MODE);
    Kill("A", true);
    Pass(1);
    Kill("B", false);
    Kill("C", false);
    // Read before any step, so the row is still at the start of its slide. Index 3 is C, as the
    // template takes index 0.
    EXPECT_EQ(feed->Child(3).LocalPosition().x, -hud::kFeedSlideIn) << "a new row comes in from the left";
    Pass(0.3f);
    // The first gap is 70 and the next one 60, so the heights are not multiples of one number.
    EXPECT_EQ(Heights(), (std::vector<float>{0, -70, -130}));
    // A is now 3.1 seconds old and gone, while B and C at 2.1 still stand. B has moved up to 0 and
    // C to -70.
    Pass(1.8f);
    EXPECT_EQ(Heights(), (std::vector<float>{0, -70})) << "the first row has faded and left";
    EXPECT_EQ(feed->Child(1).Find("Kill/Killer")->Get<Text>()->GetText(), "B");
    Pass(1.5f);
    EXPECT_TRUE(Heights().empty());

    Kill("D", true);
    // The template and D make 2, so the faded rows no longer hang under the feed.
    EXPECT_EQ(feed->ChildCount(), 2) << "a row is taken back from the pool";
}

TEST_F(KillFeed, AKillLineWearsTheSidesColoursTheRightWayRound) {
    MakeHud(GameEnum::ZOMBIE_MODE);
    Kill("Ours", true);
    Kill("Theirs", false);
    const auto colour = [this](int row, const char* text) {
        return feed->Child(row).Find(text)->Get<Text>()->GetColor();
    };
    EXPECT_NE(colour(1, "Kill/Killer"), colour(1, "Kill/Dead"));
    // The colours are compared with each other, not with fixed values: a killer of one side must
    // look like a victim of the same side in the other row.
    EXPECT_EQ(colour(1, "Kill/Killer"), colour(2, "Kill/Dead"));
    EXPECT_EQ(colour(1, "Kill/Dead"), colour(2, "Kill/Killer"));
    EXPECT_EQ(Layouts(), (std::vector<std::string>{"Kill", "Kill"}));
}

TEST_F(KillFeed, AKeypadKeyPostsThePlayersTauntAndClosesThePicker) {
    BattleHUD& hud = MakeHud(GameEnum::ZOMBIE_MODE);
    // Given back at the end of the test, so control does not stay with a HUD that is about to go.
    Controls::SetPlayerInControl(hud, true);
    Object& picker = *hud.Owner().Find("Picker");
    Input::Push(KeyEvent{Key::Tab, true});
    Input::Push(KeyEvent{Key::Tab, false});
    Step(2);
    EXPECT_TRUE(picker.IsActiveSelf());
    Input::Push(KeyEvent{Key::Keypad4, true});
    Input::Push(KeyEvent{Key::Keypad4, false});
    Step(2);
    EXPECT_FALSE(picker.IsActiveSelf());
    ASSERT_EQ(Layouts(), std::vector<std::string>{"Player"});
    Object& row = feed->Child(1);
    EXPECT_EQ(row.Find("Player/Name")->Get<Text>()->GetText(), "Me");
    EXPECT_EQ(row.Find("Player/Phiz")->Get<Image>()->GetSprite(),
              MediumManager::Instance().GetUISprite(SpriteAtlasEnum::PhizAtlas, "sneer4"));
    // Only a name that has a sound gives one: "sneer7" and a bare "4" give nullopt.
    EXPECT_EQ(KillItem::PhizSound("sneer4"), AudioType::sneer4);
    EXPECT_EQ(KillItem::PhizSound("sneer7"), std::nullopt);
    EXPECT_EQ(KillItem::PhizSound("4"), std::nullopt);
    Controls::SetPlayerInControl(hud, false);
}

// Three in ten kills draw an answer: of eighty, none of which may answer, and eighty that may, the second give some.
TEST_F(KillFeed, OnlyOtherFightersKillsDrawAnswersAndOnlyInTheFightingModes) {
    struct Case {
        GameEnum mode;
        std::string killer;
        bool ownSide;
        bool answered;
    };
    for (const Case& c :
         {Case{GameEnum::MULTIPLAY_MODE, "Me", true, false}, Case{GameEnum::MULTIPLAY_MODE, "Mate2", true, true},
          Case{GameEnum::DEATH_MODE, "Rival1", false, true}, Case{GameEnum::ZOMBIE_MODE, "Mate2", true, false},
          Case{GameEnum::CHICKEN_MODE, "Rival1", false, false}}) {
        BattleHUD& hud = MakeHud(c.mode);
        hud.StopRoutines();  // no opening taunts
        for (int i = 0; i < 80; ++i) Kill(c.killer, c.ownSide);
        // Long enough for the answers to come and short enough that no row has faded yet, as rows
        // last more than 2.1 seconds.
        Pass(1.1f);
        const std::vector<std::string> layouts = Layouts();
        // The 80 kill rows are in the list as well, so just the taunt layout of the killer's side
        // is counted.
        const auto taunts = std::ranges::count(layouts, c.ownSide ? "Player" : "Enemy");
        if (c.answered) {
            // Of 80 kills at three in ten, 24 answers are expected with a spread of about 4, so a
            // count outside 9 to 49 is very unlikely by chance.
            EXPECT_GT(taunts, 8) << c.killer;
            EXPECT_LT(taunts, 50) << c.killer;
        } else {
            EXPECT_EQ(taunts, 0) << c.killer << " in mode " << static_cast<int>(c.mode);
        }
        // The old HUD must be gone before the next case, or it would hear that case's kills too.
        hud.Owner().Destroy();
        Step();
    }
}

TEST_F(KillFeed, ARivalWhoKilledThePlayerTauntsWithHisOwnName) {
    MakeHud(GameEnum::ZOMBIE_MODE);
    EventCenter::Broadcast(EventTypeEnum::KillPlayerEnemyPhiz, 2003);
    // Nobody on the rosters has this id, so one row is expected from the two events.
    EventCenter::Broadcast(EventTypeEnum::KillPlayerEnemyPhiz, 2099);
    Pass(0.6f);
    // This taunt uses the Player layout with the rival's name, unlike an answer to a rival's kill,
    // which shows the Enemy layout.
    ASSERT_EQ(Layouts(), std::vector<std::string>{"Player"}) << "an unknown id taunts not";
    EXPECT_EQ(feed->Child(1).Find("Player/Name")->Get<Text>()->GetText(), "Rival3");
}

}  // namespace
}  // namespace qm::test
