/*
 * Opens the box panel twice in a row and checks that both entries start from the same state: five
 * hidden cells, and a box that leaves after three seconds.
 */
#include "MenuTest.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/menu/UIOpenBoxPanel.h"

namespace qm::test {
namespace {

class OpenBox : public MenuTest {
protected:
    OpenBox() {
        EnterMenu();
        Hub().BoxLevel = 2;
    }
};

TEST_F(OpenBox, EachEntryShowsTheBoxForThreeSecondsOverFiveHiddenCells) {
    UIManager& stack = UIManager::Instance();
    // The second round catches a timer or cell left over from the first showing.
    for (int entry = 0; entry < 2; ++entry) {
        stack.PushPanel(UIPanelType::UIOpenBoxPanel);
        Object& panel = stack.GetUI(UIPanelType::UIOpenBoxPanel)->Owner();
        const UIOpenBoxPanel& box = *panel.Get<UIOpenBoxPanel>();
        ASSERT_EQ(box.Cells().size(), 5u);
        for (const Ref<CardItem>& cell : box.Cells()) EXPECT_FALSE(cell->Owner().IsActiveSelf());
        Step(1);
        ASSERT_TRUE(panel.FindBelow("Box")->IsActiveSelf());
        // Brackets the limit: the box is still up at about 2.9 seconds and gone by about 3.1.
        Pass(2.9f);
        EXPECT_TRUE(panel.FindBelow("Box")->IsActiveSelf());
        Pass(0.2f);
        EXPECT_FALSE(panel.FindBelow("Box")->IsActiveSelf());
        stack.PopPanel("UIOpenBoxPanel");
    }
}

}  // namespace
}  // namespace qm::test
