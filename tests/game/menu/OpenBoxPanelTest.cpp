#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/menu/UIOpenBoxPanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class OpenBox : public WorldTest {
protected:
    OpenBox() {
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        Scene::Load("Menu");
        MediumManager::Instance().BoxLevel = 2;
        Step(2);
    }
    ~OpenBox() override {
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
};

TEST_F(OpenBox, EachEntryShowsTheBoxForThreeSecondsOverFiveHiddenCells) {
    UIManager& stack = UIManager::Instance();
    for (int entry = 0; entry < 2; ++entry) {
        stack.PushPanel(UIPanelType::UIOpenBoxPanel);
        Object& panel = stack.GetUI(UIPanelType::UIOpenBoxPanel)->Owner();
        const UIOpenBoxPanel& box = *panel.Get<UIOpenBoxPanel>();
        ASSERT_EQ(box.Cells().size(), 5u);
        for (const Ref<CardItem>& cell : box.Cells()) EXPECT_FALSE(cell->Owner().IsActiveSelf());
        Step(1);
        ASSERT_TRUE(panel.FindBelow("Box")->IsActiveSelf());
        Pass(2.9f);
        EXPECT_TRUE(panel.FindBelow("Box")->IsActiveSelf());
        Pass(0.2f);
        EXPECT_FALSE(panel.FindBelow("Box")->IsActiveSelf());
        stack.PopPanel("UIOpenBoxPanel");
    }
}

}  // namespace
}  // namespace qm::test
