/*
 * Follows the rating panel's two answers: refusing closes it with the save unchanged, while
 * accepting opens the store page and swaps in a reward view with its own button. A recording
 * browser takes the place of the platform's, so the address asked for can be compared.
 */
#include "MenuTest.h"
#include "engine/platform/Ports.h"
#include "engine/platform/Settings.h"
#include "game/menu/UIRatePanel.h"

namespace qm::test {
namespace {

class OpenedPages final : public Browser {
public:
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

class RatePanel : public MenuTest {
protected:
    RatePanel() {
        // The port takes ownership of the browser; the plain pointer is kept for reading and stays
        // valid as long as the port holds this object.
        auto browser = std::make_unique<OpenedPages>();
        pages = browser.get();
        Ports::Current().browser = std::move(browser);
        EnterMenu();
        Save().PlayerData->PlayerMoney = 100;
        Hub().isShowRatePanel = true;
    }
    UIRatePanel& Show() {
        UIRatePanel& panel = Open<UIRatePanel>(UIPanelType::UIRatePanel);
        Step(2);
        return panel;
    }
    bool Showing(const char* view) const {
        return Stack().GetUI(UIPanelType::UIRatePanel)->Owner().FindBelow(view)->IsActive();
    }

    OpenedPages* pages = nullptr;
    // Members are built before the constructor's body runs, so the store address is in place
    // before the menu starts.
    const Settings settings{{{"store_address", "https://store.example/details"}}};
};

TEST_F(RatePanel, NoClosesWithoutTouchingTheSaveSoThePromptComesAgain) {
    UIRatePanel& panel = Show();
    panel.btn_NoClick();
    EXPECT_NE(Stack().GetTopPanel(), "UIRatePanel");
    EXPECT_FALSE(Hub().isShowRatePanel);
    EXPECT_EQ(Save().IsShowRate, 0);
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 100);
    EXPECT_TRUE(pages->opened.empty());
}

TEST_F(RatePanel, YesOpensTheGamesPageAndTheRewardIsPaidOnceOnItsOwnButton) {
    UIRatePanel& panel = Show();
    panel.btn_YesClick();
    EXPECT_EQ(pages->opened, std::vector<std::string>{"https://store.example/details?id=org.quellmarch.game"});
    EXPECT_FALSE(Showing("RateObj"));
    EXPECT_TRUE(Showing("Rewards"));
    // Accepting alone pays nothing. The money and the IsShowRate mark, which ends the prompts,
    // come with the reward button.
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 100);
    EXPECT_EQ(Stack().GetTopPanel(), "UIRatePanel");

    panel.ben_GetClick();
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 100 + UIRatePanel::kReward);
    EXPECT_EQ(Save().IsShowRate, 1);
    EXPECT_NE(Stack().GetTopPanel(), "UIRatePanel");
    EXPECT_FALSE(Hub().isShowRatePanel);
}

}  // namespace
}  // namespace qm::test
