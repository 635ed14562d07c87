/*
 * Checks a panel that lists eight bosses: which entries show as open, unrevealed or finished,
 * which marker each carries, and how a light runs round an open entry. The fixture writes a bare
 * menu scene, loads it and pushes the panel; the tests then read the entries' child objects by
 * path. A finished entry stays so only until the panel is popped and pushed again, which the
 * second test does through the fixture's own helper.
 */
#include "engine/ui/Image.h"
#include "game/framework/UIManager.h"
#include "game/modes/BossItem.h"
#include "game/modes/UIChallengePanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// The menu's canvas with the shipped list of eight bosses.
class BossList : public WorldTest {
protected:
    // The scene text has to be written before the load that reads it, and one frame runs before
    // the panel is pushed.
    BossList() {
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        Scene::Load("Menu");
        Step();
        Open();
    }
    // Sets panel anew on each call, so after a pop the tests read whichever instance the manager
    // holds then.
    void Open() {
        UIManager::Instance().PushPanel(UIPanelType::UIChallengePanel);
        Step(2);
        panel = UIManager::Instance().GetUI(UIPanelType::UIChallengePanel)->Owner().Get<UIChallengePanel>();
    }
    Object& Entry(int index) const { return panel->Entries().at(index)->Owner(); }
    bool Shown(int index, std::string_view part) const { return Entry(index).FindBelow(part)->IsActiveSelf(); }
    std::string Marker(int index) const {
        return Entry(index).FindBelow("Marker/Icon")->Get<Image>()->GetSprite()->name;
    }
    Vec3 Light(int index) const { return Entry(index).FindBelow("Open/Light")->LocalPosition(); }

    Ref<UIChallengePanel> panel;
};

TEST_F(BossList, TheFirstSixAreOpenWithARunningLightAndTheRestUnrevealed) {
    ASSERT_EQ(panel->Entries().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->Entries()[i]->BossID(), i);
        EXPECT_EQ(Shown(i, "Portrait/Open"), i < 6);
        EXPECT_EQ(Shown(i, "Unknown"), i >= 6);
        EXPECT_FALSE(Shown(i, "Finished"));
        EXPECT_EQ(Marker(i), i < 6 ? "Crosshair" : "Lock");
    }
    // A lap of the square is two seconds, from the top right corner leftwards; the list came up two frames ago.
    EXPECT_NEAR(Light(0).x, 63, 0.1f);
    // A side is 150 long and takes half a second, which is 300 a second. The way from 75 to 63 is
    // therefore 0.04 s, and 0.46 s more end exactly on the top left corner.
    Pass(0.46f);
    EXPECT_NEAR(Light(0).x, -75, 0.1f);
    EXPECT_NEAR(Light(0).y, 75, 0.1f);
    Pass(0.5f);
    EXPECT_NEAR(Light(0).x, -75, 0.1f);
    EXPECT_NEAR(Light(0).y, -75, 0.1f);
    Pass(1);
    EXPECT_NEAR(Light(0).x, 75, 0.1f);
    EXPECT_NEAR(Light(0).y, 75, 0.1f);
}

TEST_F(BossList, AChallengeMarksItsEntryFinishedUntilTheNextShowing) {
    // Entry 0 starts open and entry 7 unrevealed, so both starting views are seen giving way to
    // the finished one.
    for (const int index : {0, 7}) {
        panel->Entries()[index]->Finished();
        EXPECT_TRUE(Shown(index, "Finished"));
        EXPECT_FALSE(Shown(index, "Portrait/Open"));
        EXPECT_FALSE(Shown(index, "Unknown"));
        EXPECT_EQ(Marker(index), "Check");
    }
    // The light goes on behind the hidden overlay.
    const Vec3 before = Light(0);
    Pass(0.5f);
    EXPECT_NE(Light(0), before);

    UIManager::Instance().PopPanel("UIChallengePanel");
    Step();
    Open();
    EXPECT_TRUE(Shown(0, "Portrait/Open"));
    EXPECT_FALSE(Shown(0, "Finished"));
    EXPECT_TRUE(Shown(7, "Unknown"));
    EXPECT_FALSE(Shown(7, "Finished"));
}

}  // namespace
}  // namespace qm::test
