/*
 * Tests the Ping component, which watches the network and puts PINGPanel over the scene while
 * there is none. The tests swap the network port for one with a fixed answer and step a frame so
 * that the component notices the change, then look at the panel stack, the scene name and the
 * component's tet field, which is 0 while a loss is being shown and 1 otherwise.
 */
#include "engine/platform/Ports.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/services/Ping.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// A menu with the watchdog, which is kept across scenes as it is in the game.
class Watchdog : public WorldTest {
protected:
    Watchdog() {
        // Both scenes have the same canvas, so a panel missing in Start comes from the scene's
        // name and not from a lack of somewhere to put it.
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        files.Write("Scenes/Start.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        MediumManager::Instance();
        Object& keeper = Make("Ping: {}");
        keeper.KeepAcrossScenes();
        ping = keeper.Get<Ping>();
        Enter("Menu");
    }
    ~Watchdog() override {
        Log::SetEnabled(true);
        // GameManager must not keep its pointer to the save, because the next line resets that
        // save.
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }

    void Enter(const std::string& scene) {
        Scene::Load(scene);
        Step(2);
    }
    void Reach(Reachability reachability) {
        Ports::Current().network = std::make_unique<FixedNetwork>(reachability);
        Step();
    }
    static std::string Top() { return UIManager::Instance().GetTopPanel(); }

    Ref<Ping> ping;
};

TEST_F(Watchdog, ALossShowsThePanelOnceAndItsEndReloadsTheMenu) {
    Reach(Reachability::NotReachable);
    EXPECT_EQ(Top(), "PINGPanel");
    EXPECT_EQ(ping->tet, 0);
    // Further frames without a network must not stack a second panel.
    Step(5);
    EXPECT_THAT(UIManager::Instance().StackNames(), ElementsAre("PINGPanel"));

    Reach(Reachability::CarrierNetwork);
    EXPECT_EQ(ping->tet, 1);
    // The scene changes a frame after the network's return is noticed, hence the extra step.
    Step();
    EXPECT_EQ(Scene::Name(), "LoadingScene");
}

TEST_F(Watchdog, ATournamentFightCutShortByTheNetworkCountsAsLeft) {
    GameManager& state = GameManager::Instance();
    // Marks a tournament fight as running; a loss and a return then set IsFinished. The second
    // half repeats both without a tournament and must leave the flag alone.
    state.IsMatching = true;
    Reach(Reachability::NotReachable);
    Reach(Reachability::LocalNetwork);
    EXPECT_TRUE(state.IsFinished);

    state.IsMatching = false;
    state.IsFinished = false;
    Reach(Reachability::NotReachable);
    Reach(Reachability::LocalNetwork);
    EXPECT_FALSE(state.IsFinished);
}

TEST_F(Watchdog, SwitchingNetworksWithoutAGapChangesNothing) {
    Reach(Reachability::CarrierNetwork);
    Reach(Reachability::LocalNetwork);
    Step();
    EXPECT_EQ(Top(), "");
    EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(Watchdog, ALossThatOutlivesASceneChangeIsShownAgain) {
    Reach(Reachability::NotReachable);
    // The new scene starts without the old panel while tet still says a loss is being shown, so
    // the component has to put the panel up again, and just once.
    Enter("Menu");
    EXPECT_EQ(Top(), "PINGPanel");
    Step(5);
    EXPECT_THAT(UIManager::Instance().StackNames(), ElementsAre("PINGPanel"));
}

TEST_F(Watchdog, TheStartSceneIsNotWatchedButALossStillThereAfterItIs) {
    Enter("Start");
    Reach(Reachability::NotReachable);
    Step(3);
    EXPECT_EQ(Top(), "");
    // In Start the loss is not recorded as shown, so tet stays 1. That lets the first frames in
    // Menu treat it as a new loss.
    EXPECT_EQ(ping->tet, 1);
    Enter("Menu");
    EXPECT_EQ(Top(), "PINGPanel");
}

}  // namespace
}  // namespace qm::test
