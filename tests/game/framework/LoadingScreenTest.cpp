/*
 * Plays whole scene changes through the loading screen and checks what it shows, when it leaves
 * and what it frees or prepares on the way. UIManager.LoadScene first brings up LoadingScene,
 * whose panel fills a bar and, before a match, shows player cards, and then the target scene
 * appears. The mode is chosen by the shared GameManager and SaveData, so each test sets those
 * before it calls LoadScene. Some tests replace the LoadingScene file to add a witness or a list
 * of objects to warm.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UILoadingPanel.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Notes the percentage shown when the loading screen goes.
class PercentWitness : public Component {
public:
    // Static, so that the text can still be read after the component and its scene are gone.
    static inline std::string lastSeen;

private:
    // Destruction is the last moment at which the label can be read, so this catches the final
    // percentage and not one from a frame earlier.
    void OnDestroy() override { lastSeen = Owner().FindBelow("text_Percent")->Get<Text>()->GetText(); }
};
QM_COMPONENT(PercentWitness);

/// The real scenes and panels, after a start through the first scene.
class LoadingScreen : public WorldTest {
protected:
    LoadingScreen() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Scene::Load("Start");
        // The first scene moves on to the menu by itself, and the tests start from there.
        StepUntil([] { return Scene::Name() == "界面"; });
    }
    ~LoadingScreen() override { SaveData::Reset(); }

    /// Steps until the condition holds, and says how many frames that took.
    int StepUntil(const std::function<bool()>& condition, int limit = 1000) {
        // The condition is tested before each step, so one that already holds gives 0. When the
        // limit is reached the test is marked as failed but goes on.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return frame;
            Step();
        }
        ADD_FAILURE() << "it never happened";
        return limit;
    }
    static std::string Percent() {
        // While the loading screen is not in the scene there is no label, and the text is empty.
        const Ref<Object> label = Scene::Find("UILoadingPanel/text_Percent");
        return label ? label->Get<Text>()->GetText() : "";
    }
    static std::vector<std::string> ShownCards(std::string_view side) {
        std::vector<std::string> names;
        const Ref<Object> rect = Scene::Find(Format("UILoadingPanel/matchPanel/{}", side));
        for (const Ref<Object>& card : rect->Children()) {
            // Cards that are not needed stay in the panel switched off, so only the active ones
            // count. Their order is that of the children.
            if (card->IsActiveSelf()) names.push_back(card->FindBelow("nameTxt")->Get<Text>()->GetText());
        }
        return names;
    }
    static std::vector<std::shared_ptr<SportPlayerInfo>> Roster(std::string_view prefix) {
        std::vector<std::shared_ptr<SportPlayerInfo>> roster;
        // Five players are more than the smallest match shows, which lets a test see that the list
        // is cut. Names run from 0 and avatars from 1.
        for (int i = 0; i < 5; ++i)
            roster.push_back(
                std::make_shared<SportPlayerInfo>(SportPlayerInfo{.Name = Format("{}{}", prefix, i), .Avatar = i + 1}));
        return roster;
    }
};

TEST_F(LoadingScreen, TheMenuAppearsOnlyWhenTheBarIsFull) {
    EXPECT_TRUE(MediumManager::Instance().IsLoadFinished);
    // The scene is replaced by one whose panel also carries the witness, since the panel is gone
    // by the time the menu can be seen.
    files.Write("Scenes/LoadingScene.yaml", R"(
children:
  UICanvas:
    extends: Prefabs/UI/Kit/Canvas
    children:
      UILoadingPanel: {extends: Prefabs/UI/Panel/UILoadingPanel, PercentWitness: {}}
      StackPanel: {})");
    UIManager::Instance().LoadScene("界面");
    Step(2);
    EXPECT_EQ(Scene::Name(), "LoadingScene");
    EXPECT_FALSE(Scene::Find("UILoadingPanel")->Find("matchPanel")->IsActiveSelf());
    StepUntil([&] { return Scene::Name() == "界面"; });
    EXPECT_EQ(PercentWitness::lastSeen, "100.00%");
}

TEST_F(LoadingScreen, WhatOnlyTheSceneBeforeUsedIsLetGo) {
    Object& player = Object::Create("Player");
    // The player's source is meant to be the only user of this clip, so the clip can go once the
    // scene with the player does.
    player.Add<AudioSource>().clip = Resources::Require<AudioClip>("Audio/matchBGM1");
    const std::weak_ptr<AudioClip> track = player.Get<AudioSource>()->clip->weak_from_this();
    UIManager::Instance().LoadScene(3);
    StepUntil([] { return Scene::Name() == "LoadingScene"; });
    // The release needs one more frame after the loading scene has come up.
    Step();
    EXPECT_TRUE(track.expired());
}

TEST_F(LoadingScreen, ARankMatchShowsThreeToFiveCardsASideAndWaitsForThemAll) {
    GameManager& game = GameManager::Instance();
    game.IsRankMatching = true;
    game.OneSportPlayerList = Roster("Ally");
    game.TwoSportPlayerList = Roster("Foe");
    // Index 0 gives three cards a side, although each list holds five players.
    SaveData::Instance().MatchPlayerCountIndex = 0;
    // The player's own name takes the first card on the left, where the list has Ally0.
    SaveData::Instance().PlayerData->PlayerName = "Zoë";
    UIManager::Instance().LoadScene(1);
    Step(2);
    EXPECT_THAT(ShownCards("leftRect"), ElementsAre("Zoë", "Ally1", "Ally2"));
    EXPECT_THAT(ShownCards("rightRect"), ElementsAre("Foe0", "Foe1", "Foe2"));
    const int frames = StepUntil([] { return Scene::Name() == "界面"; });
    EXPECT_GT(frames, 50) << "the cards fill for a second at least";
}

TEST_F(LoadingScreen, ATournamentFightShowsOneCardASide) {
    // With rank matching off, this mode leads to a single pair of cards, and the rival comes from
    // FightPlayerInfo and not from the two lists.
    SaveData::Instance().GameEnum = static_cast<int>(GameEnum::MATCH_MODE);
    GameManager::Instance().IsRankMatching = false;
    GameManager::Instance().FightPlayerInfo = Roster("Rival").front();
    UIManager::Instance().LoadScene(1);
    Step(2);
    EXPECT_EQ(ShownCards("leftRect").size(), 1u);
    EXPECT_THAT(ShownCards("rightRect"), ElementsAre("Rival0"));
}

TEST_F(LoadingScreen, BeforeABattleTheBarCreepsAndThePoolIsWarmed) {
    // Names of one letter make the warmed objects easy to pick out of the pool below.
    for (const char* name : {"A", "B", "C", "D", "E"}) files.Write(Format("Warm/{}.yaml", name), "{}");
    files.Write("Scenes/LoadingScene.yaml", R"(
children:
  UICanvas:
    extends: Prefabs/UI/Kit/Canvas
    children:
      UILoadingPanel:
        extends: Prefabs/UI/Panel/UILoadingPanel
        UILoadingPanel: {LoadObjects: [Warm/A, Warm/B, Warm/C, Warm/D, Warm/E]}
      StackPanel: {})");
    GameManager::Instance().IsRankMatching = false;
    UIManager::Instance().LoadScene(1);
    // After these two frames the bar has made one step of 0.5 %, and the next frame brings it to 1
    // %.
    Step(2);
    EXPECT_EQ(Percent(), "0.50%");
    Step();
    EXPECT_EQ(Percent(), "1.00%") << "0.5 % a frame while the load has not begun";
    StepUntil([] { return Scene::Name() == "界面"; });
    int pooled = 0;
    // Warmed objects wait switched off, so the search has to include inactive ones.
    GameObjectPool::Instance().Owner().ForEach(Search::IncludeInactive, [&](const Object& object) {
        pooled += object.Name().size() == 1 && !object.IsActiveSelf();
    });
    // The five entries of LoadObjects together give 25 objects. Only the sum is checked, not the
    // share of each.
    EXPECT_EQ(pooled, 1 + 2 + 2 + 10 + 10);
}

}  // namespace
}  // namespace qm::test
