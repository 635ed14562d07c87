/*
 * Checks the two panels that give the player a gun: the welcome gift, which adds pieces of
 * equipment, and the reward panel, which either grants a gun or offers it for a video. A test
 * first sets which guns the save owns, opens a panel through the menu, lets two steps run and then
 * reads the panel, the save and the list of reward cards.
 */
#include <set>

#include "MenuTest.h"
#include "engine/scene/Scene.h"
#include "game/armory/Weapon3DItem.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIFirstChargePanel.h"
#include "game/menu/UIWeaponRewardPanel.h"

namespace qm::test {
namespace {

// An empty panel, registered as a component so that the prefab written by the fixture can name it.
class RewardPanelStandIn : public UIBase {};
QM_COMPONENT(RewardPanelStandIn);

/// The reward panel that the gifts hand over to is left out.
class GunGifts : public MenuTest {
protected:
    GunGifts() {
        // Written before the menu is entered, so the gift's hand-over opens the empty panel and
        // the reward cards stay in the list for the tests to read.
        files.Write("Prefabs/UI/Panel/UIGetRewardPanel.yaml", "RewardPanelStandIn: {}");
        EnterMenu();
    }
    static OrderedMap<int, SaveGunData>& Guns() { return *SaveData::Instance().SaveGunDataDic; }
    // Replaces the owned guns with the first rows of the table. A count beyond the table's end
    // stops at its last row.
    static void OwnGuns(size_t count) {
        const std::vector<GunData>& table = Hub().GetGunDatas();
        Guns() = {};
        for (size_t i = 0; i < count && i < table.size(); ++i) Guns()[table[i].ID] = SaveGunData(0, 1);
    }
    // Counts the gun models now in the scene, which shows whether a closed panel has left one
    // behind.
    static size_t Previews() { return Scene::FindComponents<Weapon3DItem>().size(); }
};

TEST_F(GunGifts, TheWelcomeGiftIsTheFirstUnownedGunWithThreePiecesOfDifferentSlots) {
    OwnGuns(3);
    // Rows 0 to 2 are owned, so row 3 is the first that the gift can choose.
    const GunData fourth = Hub().GetGunDatas()[3];
    UIFirstChargePanel& panel = Open<UIFirstChargePanel>(UIPanelType::UIFirstChargePanel);
    Step(2);
    ASSERT_TRUE(panel.Gun());
    EXPECT_EQ(panel.Gun()->ID, fourth.ID);
    ASSERT_EQ(panel.Pieces().size(), 3u);
    panel.Get();
    EXPECT_TRUE(SaveData::Instance().IsFirstChargeDone);
    EXPECT_EQ(Guns().Find(fourth.ID)->GunCardNum, 0) << "owned at once; its card comes with the reward panel";
    // One gun and three pieces, with the gun at the front.
    ASSERT_EQ(Hub().RewardCardList.size(), 4u);
    EXPECT_EQ(Hub().RewardCardList[0].Type, CardEnum::WEAPON);
}

TEST_F(GunGifts, WithEveryGunOwnedTheGiftIsOneCardOfTheFirst) {
    OwnGuns(Hub().GetGunDatas().size());
    UIFirstChargePanel& panel = Open<UIFirstChargePanel>(UIPanelType::UIFirstChargePanel);
    Step(2);
    const GunData first = Hub().GetGunDatas().front();
    EXPECT_EQ(panel.Gun()->ID, first.ID);
    panel.Get();
    // The gun was owned before, and its card waits in the reward list, so the save still shows
    // none.
    EXPECT_EQ(Guns().Find(first.ID)->GunCardNum, 0);
    EXPECT_EQ(Hub().RewardCardList.front().Type, CardEnum::WEAPON);
}

// The draw of pieces stops once the table has no slot that the gift lacks, however many cells the panel has.
TEST_F(GunGifts, MoreCellsThanSlotsEndTheDraw) {
    // This prefab has eight cells, so a draw that insisted on filling them would run out of new
    // slots.
    files.Write("Prefabs/UI/Panel/UIFirstChargePanel.yaml", R"(
UIFirstChargePanel: {_equipParent: Gear}
children:
  Gear:
    children: [{extends: Prefabs/UI/FirstCharge/Piece}, {extends: Prefabs/UI/FirstCharge/Piece},
               {extends: Prefabs/UI/FirstCharge/Piece}, {extends: Prefabs/UI/FirstCharge/Piece},
               {extends: Prefabs/UI/FirstCharge/Piece}, {extends: Prefabs/UI/FirstCharge/Piece},
               {extends: Prefabs/UI/FirstCharge/Piece}, {extends: Prefabs/UI/FirstCharge/Piece}]
)");
    UIFirstChargePanel& panel = Open<UIFirstChargePanel>(UIPanelType::UIFirstChargePanel);
    Step(2);
    // The set reduces the equipment table to its distinct slots, which is the most pieces the gift
    // can hold.
    std::set<EquipEnum> slots;
    for (const EquipData& row : Hub().GetEquipDatas()) slots.insert(row.EquipEnum);
    EXPECT_EQ(panel.Pieces().size(), slots.size());
    panel.Get();
    // The hand-over is four cards here as well, however many cells the panel has.
    EXPECT_EQ(Hub().RewardCardList.size(), 4u);
}

TEST_F(GunGifts, AnOfferGrantsOnlyWhenTheVideoPaysAndLeavesNoModelBehind) {
    OwnGuns(1);
    const GunData gun = Hub().GetGunDatas()[5];
    // The reward panel takes its gun from this field, and the flag makes it an offer: opening it
    // must not yet add the gun to the save.
    Hub().WeaponStoreSelectGunData = gun;
    Hub().isFreeRewardWeapon = true;
    Open<UIWeaponRewardPanel>(UIPanelType::UIWeaponRewardPanel);
    Step(2);
    EXPECT_FALSE(Guns().Contains(gun.ID));
    EXPECT_EQ(Previews(), 1u);
    // The video's pay-out pops the panel by name rather than closing it.
    Hub().GetFreeWeapon();
    Step(2);
    EXPECT_TRUE(Guns().Contains(gun.ID));
    // The pay-out also puts the new gun in the player's hands as the main weapon.
    EXPECT_EQ(SaveData::Instance().PlayerData->MainWeapon, gun.ID);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "");
    EXPECT_EQ(Previews(), 0u);

    // A grant after an offer shows the stat rows that the offer hid.
    Hub().isFreeRewardWeapon = true;
    UIWeaponRewardPanel& panel = Open<UIWeaponRewardPanel>(UIPanelType::UIWeaponRewardPanel);
    Step(2);
    // Closed without a pay-out, so this second offer gives nothing.
    panel.ClosePanel();
    Hub().isFreeRewardWeapon = false;
    // The object is looked up before the push, so the checks below look at the panel that had been
    // used for the offer.
    Object& granted = UIManager::Instance().GetUI(UIPanelType::UIWeaponRewardPanel)->Owner();
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
    Step(2);
    EXPECT_TRUE(granted.FindBelow("Frame/Body/Rows")->IsActive());
    EXPECT_EQ(granted.FindBelow("Frame/Body/Rows")->ChildCount(), 4);
    // The gun is owned since the first pay-out, so this grant counts as one card. The unpaid offer
    // has added none.
    EXPECT_EQ(Guns().Find(gun.ID)->GunCardNum, 1);
}

}  // namespace
}  // namespace qm::test
