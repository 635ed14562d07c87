/*
 * Shows each kind of tip panel through UIManager and follows its movement, text and visibility
 * over simulated time. What a tip displays is passed in static fields of the panel class, so these
 * are set before the tip is pushed. The scene is a bare canvas with a StackPanel, and the heights
 * read are the anchored positions of the panel's Rect.
 */
#include "engine/scene/World.h"
#include "game/data/SaveData.h"
#include "game/framework/TipPanels.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Tips : public WorldTest {
protected:
    Tips() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        files.Write("Scenes/Menu.yaml",
                    "children: {UICanvas: {extends: Prefabs/UI/Kit/Canvas, children: {StackPanel: {}}}}");
        Scene::Load("Menu");
        Step();
    }
    ~Tips() override { SaveData::Reset(); }

    template <class Panel>
    static Panel& Show(UIPanelType type) {
        // Showing a type again restarts the tip, and GetUI then returns the panel for that type
        // whether it is new or reused.
        UIManager::Instance().PushTips(type, nullptr, false);
        return *UIManager::Instance().GetUI(type)->Owner().template Get<Panel>();
    }
    static float Height(const Component& panel) { return panel.Owner().Get<Rect>()->AnchoredPosition().y; }
};

TEST_F(Tips, AMessageRisesAndFadesEvenWhileTimeStandsStillAndStartsOverWhenShownAgain) {
    // With the scale at 0 the scene's clock stands still, so the tip must take its time from
    // elsewhere to move at all.
    World::Current().clock.scale = 0;
    TipsPanel::tipsStr = "1157";
    TipsPanel& tip = Show<TipsPanel>(UIPanelType::TipsPanel);
    EXPECT_EQ(Height(tip), -750);
    // After about a second the tip has risen from -750 to -500. It then goes on to -450 and
    // shrinks to nothing, which the second showing follows to its end.
    Pass(1.05f);
    EXPECT_NEAR(Height(tip), -500, 1);
    // Without a restart the tip would go on from about -500, so a height below -700 one frame
    // later proves that it began anew.
    Show<TipsPanel>(UIPanelType::TipsPanel);
    Step();
    EXPECT_LT(Height(tip), -700) << "the rise began again from the bottom";
    Pass(1.6f);
    EXPECT_NEAR(Height(tip), -450, 1);
    EXPECT_EQ(tip.Owner().LocalScale(), kZero);
    EXPECT_EQ(tip.Owner().FindBelow("tipsText")->Get<mTextAdd>()->m_key, "1157");
}

TEST_F(Tips, APowerChangeFloatsUpForAGainAndDownOtherwise) {
    // Zero is treated like a loss in its direction, but it gets no sign: 0 gives " 0" and -300,
    // while 25 gives " +25" and 300.
    for (const auto& [change, shown, height] :
         std::vector<std::tuple<int, std::string, float>>{{25, " +25", 300}, {-25, " -25", -300}, {0, " 0", -300}}) {
        PowerTipsPanel::tipsPower = change;
        PowerTipsPanel& tip = Show<PowerTipsPanel>(UIPanelType::PowerTipsPanel);
        EXPECT_EQ(tip.Owner().FindBelow("text")->Get<mTextAdd>()->followText, shown);
        Pass(1.05f);
        EXPECT_NEAR(Height(tip), height, 1) << change;
    }
}

TEST_F(Tips, AFrameBlinksFourTimesWhereItIsAsked) {
    LightTipsPanel::ShowPosition = {400, 300, 0};
    LightTipsPanel::sizeDelta = {180, 90};
    const LightTipsPanel& tip = Show<LightTipsPanel>(UIPanelType::LightTipsPanel);
    const Ref<Object> frame = tip.Owner().FindBelow("tipsImg");
    int shows = 0;
    bool wasShown = false;
    for (int frameCount = 0; frameCount < 150; ++frameCount) {
        Step();
        // Only the change from hidden to shown is counted, so a blink that lasts several frames
        // counts once.
        if (frame->IsActiveSelf() && !wasShown) ++shows;
        wasShown = frame->IsActiveSelf();
    }
    // The frame is hidden again after 150 frames, so the loop was long enough to see the last
    // blink end.
    EXPECT_EQ(shows, 4);
    EXPECT_FALSE(frame->IsActiveSelf());
    EXPECT_TRUE(Near(frame->Position(), {400, 300, 0}));
    EXPECT_EQ(frame->Get<Rect>()->Size(), Vec2(180, 90));
}

TEST_F(Tips, TheSpinnerClosesItselfAfterSixSeconds) {
    UIManager::Instance().PushPanel(UIPanelType::UIJuHuaPanel);
    // The two waits add up to 6.1 s, so the checks lie just before and just after the sixth
    // second.
    Pass(5.9f);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIJuHuaPanel");
    Pass(0.2f);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "");
}

}  // namespace
}  // namespace qm::test
