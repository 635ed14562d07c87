/*
 * Drives the settings and profile panels in the running menu and reads the effect back from the
 * saved data, the renderer and the events sent. The cases cover the quality steps, the switches
 * and the choice of name and avatar. Listeners are set up before the panel opens, so they also
 * hear what it sends while opening.
 */
#include "Heard.h"
#include "MenuTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIAvatarPanel.h"
#include "game/menu/UISettingPanel.h"

namespace qm::test {
namespace {

class SettingsPanels : public MenuTest {
protected:
    SettingsPanels() { EnterMenu(); }
    static SystemData& Settings() { return *SaveData::Instance().SystemData; }
};

TEST_F(SettingsPanels, AQualityStepSetsTheLevelAndTheShareOfTheRecordedSize) {
    // The render share is measured against this recorded width: the low step asks for 810 of 1080,
    // which is 0.75.
    Settings().Width = 1080;
    Settings().Height = 2340;
    UISettingPanel& panel = Open<UISettingPanel>(UIPanelType::UISettingPanel);
    Step(2);
    Renderer& renderer = SystemOf<Renderer>();
    panel.LOWQualityClick();
    EXPECT_EQ(Settings().PrictureMass, 0);
    EXPECT_EQ(Settings().IntPricture, 1);
    EXPECT_EQ(renderer.Quality(), 1);
    EXPECT_FLOAT_EQ(renderer.RenderShare(), 810.f / 1080.f);
    panel.NEWQualityClick();
    EXPECT_EQ(Settings().IntPricture, 6);
    EXPECT_EQ(renderer.Quality(), Renderer::kBestQuality);
    EXPECT_FLOAT_EQ(renderer.RenderShare(), 1);
}

TEST_F(SettingsPanels, ASwitchIgnoresTapsWhileItSlidesAndAutomaticShootingIsNeverOffered) {
    Object& panel = Open<UISettingPanel>(UIPanelType::UISettingPanel).Owner();
    Step(2);
    EXPECT_FALSE(panel.FindBelow("settingItem3")->IsActive());
    SettingItem& music = *panel.FindBelow("Switches/settingItem")->Get<SettingItem>();
    Pass(0.2f);
    // Each accepted tap flips the setting. The second comes in the same instant and is dropped, so
    // the mute stays on; after the pause a tap works again and turns it off.
    music.SetPropValue(true);
    music.SetPropValue(true);
    EXPECT_TRUE(Settings().MuteBgm);
    Pass(0.2f);
    music.SetPropValue(true);
    EXPECT_FALSE(Settings().MuteBgm);
}

// The name field opens with the saved name, and every close shows what it holds in the frame at once.
TEST_F(SettingsPanels, TheProfileKeepsTheSavedNameAndMarksOnlyAKnownAvatar) {
    PlayerData& player = SaveData::Instance().PlayerData.value();
    player.PlayerName = "Ash";
    // There are 24 avatars, so 99 matches no cell and none may be marked.
    player.PlayerAvatar = 99;
    const Heard name(EventTypeEnum::FreshPlayerName);
    const HeardValues<int> avatar(EventTypeEnum::SetPlayerAvatar);
    UIAvatarPanel& panel = Open<UIAvatarPanel>(UIPanelType::UIAvatarPanel);
    Step(2);
    ASSERT_EQ(panel.AvatarItems().size(), 24u);
    for (const UIAvatarPanel::ImageItem& item : panel.AvatarItems()) EXPECT_FALSE(item.select->IsActiveSelf());
    panel.ClosePanel();
    EXPECT_EQ(player.PlayerName, "Ash");
    EXPECT_EQ(name.count, 1);

    Open<UIAvatarPanel>(UIPanelType::UIAvatarPanel);
    // AvatarItems gives a read-only view, while ClickImage is handed a cell it can change.
    auto& cells = const_cast<std::vector<UIAvatarPanel::ImageItem>&>(panel.AvatarItems());
    panel.ClickImage(cells[3], true);
    // Choosing the avatar already in use sends no second event, so one value is heard. Cell 3
    // stands for avatar 4, as avatars count from 1.
    panel.ClickImage(cells[3], true);
    EXPECT_EQ(player.PlayerAvatar, 4);
    EXPECT_EQ(avatar.values, std::vector<int>{4});
    EXPECT_TRUE(cells[3].select->IsActiveSelf());
}

}  // namespace
}  // namespace qm::test
