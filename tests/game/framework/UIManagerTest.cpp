/*
 * Checks the stack of panels that UIManager keeps: what pushing, popping and showing tips does to
 * the panels, and how they are ordered on the canvas. Probe panels stand in for the real ones and
 * write each step into a shared diary, so one string shows both which steps ran and in what order.
 * Tips are shown beside the stack and leave it alone. The last test turns to UIEventListener,
 * which passes pointer events on to handlers.
 */
#include "engine/ui/Canvas.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Writes its steps into one diary shared by all panels, as "Name.Step".
class ProbePanel : public UIBase {
public:
    // Static and therefore shared by all tests, so the fixture clears it before each one.
    static inline std::string diary;

    void OnEnter() override { Note("OnEnter"); }
    void OnPause() override { Note("OnPause"); }
    void OnResume() override { Note("OnResume"); }
    void OnExit() override { Note("OnExit"); }

private:
    void Note(std::string_view step) { diary += Format("{}.{} ", Owner().Name(), step); }
};
QM_COMPONENT(ProbePanel);

class PanelStack : public WorldTest {
protected:
    PanelStack() {
        // A battle's or the menu's game-state manager from an earlier test may have silenced the log.
        Log::SetEnabled(true);
        ProbePanel::diary.clear();
        // Only these three types get a template. UIMainPanel is left without one, which the test
        // of a missing template relies on.
        for (const char* type : {"UIShopPanel", "UISkillPanel", "TipsPanel"})
            files.Write(Format("Prefabs/UI/Panel/{}.yaml", type), "ProbePanel: {}");
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        Scene::Load("Menu");
        Step();
    }
    static UIManager& Stack() { return UIManager::Instance(); }
    // Reading also empties the diary, so each check sees just the steps since the one before.
    static std::string Diary() { return std::exchange(ProbePanel::diary, {}); }
};

TEST_F(PanelStack, PushingPausesThePanelBelowAndPoppingResumesIt) {
    Stack().PushPanel(UIPanelType::UIShopPanel);
    Stack().PushPanel(UIPanelType::UISkillPanel);
    // The panel below is paused before the new one enters.
    EXPECT_EQ(Diary(), "UIShopPanel.OnEnter UIShopPanel.OnPause UISkillPanel.OnEnter ");
    EXPECT_EQ(Stack().GetTopPanel(), "UISkillPanel");
    // Later children are drawn over earlier ones, so the top panel has to be the last child.
    EXPECT_EQ(Stack().CanvasTransform().Child(1).Name(), "UISkillPanel") << "the top is drawn in front";

    Stack().PopPanel("UIShopPanel");
    EXPECT_EQ(Diary(), "") << "only the top can be popped";
    Stack().GetPeek()->ClosePanel();
    EXPECT_EQ(Diary(), "UISkillPanel.OnExit UIShopPanel.OnResume ");
    // A popped panel is switched off but not destroyed, so GetUI still finds it.
    EXPECT_FALSE(Stack().GetUI(UIPanelType::UISkillPanel)->Owner().IsActive());

    // The reference is taken before the pop, to compare it with the panel that the next push
    // brings up.
    const Ref<UIBase> shop = Stack().GetTopObj();
    Stack().PopPanel("UIShopPanel");
    Stack().PushPanel(UIPanelType::UIShopPanel);
    EXPECT_EQ(Stack().GetTopObj(), shop) << "the instance is kept for the scene";
    EXPECT_EQ(Diary(), "UIShopPanel.OnExit UIShopPanel.OnEnter ");
    // This type was not pushed, and asking for it gives null instead of making one.
    EXPECT_FALSE(Stack().GetUI(UIPanelType::UIWeaponPanel));
}

TEST_F(PanelStack, ATipShowsInFrontWithoutTouchingTheStack) {
    // The tip is made before the shop panel, so it first lies behind it. Only showing it again can
    // bring it to index 1, in front.
    Stack().PushTips(UIPanelType::TipsPanel, nullptr, false);
    Stack().PushPanel(UIPanelType::UIShopPanel);
    Stack().PushTips(UIPanelType::TipsPanel, nullptr, false);
    // The shop panel gets no OnPause, which shows that a tip does not count as a panel on top of
    // it.
    EXPECT_EQ(Diary(), "TipsPanel.OnEnter UIShopPanel.OnEnter TipsPanel.OnEnter ");
    EXPECT_EQ(Stack().GetTopPanel(), "UIShopPanel");
    EXPECT_EQ(Stack().CanvasTransform().Child(1).Name(), "TipsPanel");

    Stack().PopTips();
    EXPECT_EQ(Diary(), "TipsPanel.OnExit ");
}

TEST_F(PanelStack, ADelayedPushWaitsAndAPanelThatDiedIsMadeAnew) {
    Stack().PushPanel(UIPanelType::UIShopPanel, 1);
    // The waits end at 0.9 s and 1.1 s, on either side of the delay of one second.
    Pass(0.9f);
    EXPECT_EQ(Stack().GetTopPanel(), "");
    Pass(0.2f);
    EXPECT_EQ(Stack().GetTopPanel(), "UIShopPanel");

    // The panel is destroyed without being popped. It drops off the stack with no OnExit, and the
    // next push has to build a new one, which enters as usual.
    Stack().GetPeek()->Owner().Destroy();
    Step();
    EXPECT_EQ(Stack().GetTopPanel(), "");
    Stack().PushPanel(UIPanelType::UIShopPanel);
    EXPECT_EQ(Stack().GetTopPanel(), "UIShopPanel");
    EXPECT_EQ(Diary(), "UIShopPanel.OnEnter UIShopPanel.OnEnter ");
}

TEST_F(PanelStack, AMissingTemplateIsLoggedAndRefused) {
    std::vector<std::string> lines;
    // Each line is copied because the view handed to the listener need not outlast the call. The
    // listener is declared after the list, so it goes first.
    const Log::Listener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The refusal comes as an exception that names the panel, in addition to the logged line, and
    // the stack stays empty.
    EXPECT_THAT(ErrorOf([] { Stack().PushPanel(UIPanelType::UIMainPanel); }), HasSubstr("UIMainPanel"));
    EXPECT_THAT(lines, ::testing::Contains("Assets file path not be found in Resources: Prefabs/UI/Panel/UIMainPanel"));
    EXPECT_EQ(Stack().GetTopPanel(), "");
}

TEST_F(PanelStack, AButtonsListenerHearsEachKindOfPointerEvent) {
    Object& button = Make("{}");
    std::string heard;
    UIEventListener& listener = UIEventListener::GET(button);
    // A second request returns the listener already on the object, so handlers added earlier are
    // not lost.
    EXPECT_EQ(&UIEventListener::GET(button), &listener);
    listener.OnClick.Add(&listener, [&](Object& object) { heard += object.Name() + " click "; });
    listener.OnMouseUp.Add(&listener, [&](Object&) { heard += "up"; });
    // The events are sent through the handler interfaces that the listener implements.
    static_cast<ClickHandler&>(listener).OnPointerClick({});
    static_cast<PressHandler&>(listener).OnPointerUp({});
    // Nothing was added for the pointer entering, so this must pass without effect and leave only
    // the click and the release in the text.
    static_cast<HoverHandler&>(listener).OnPointerEnter({});
    EXPECT_EQ(heard, button.Name() + " click up");
}

}  // namespace
}  // namespace qm::test
