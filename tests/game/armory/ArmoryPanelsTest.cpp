/*
 * Drives the weapon panel, the tattoo card and the rank board in a live menu and checks what they
 * leave in the save, the hub and the icon files. A test prepares the save, opens a panel through
 * the UI manager, acts on it by method call, event or pointer input, lets frames or time pass, and
 * then reads the results. Panel, hub and save are reached through shared instances, so the order
 * matters: what is written to the save before a push is what the panel starts from.
 */
#include <filesystem>

#include "ArmoryMenu.h"
#include "Heard.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/UIRankPanel.h"
#include "game/armory/UIWeaponPanel.h"
#include "game/armory/WeaponEquipItem.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// The armory's menu, with the gun previews.
class Armory : public ArmoryMenu {
protected:
    // Leaves the log enabled for whatever runs next, in whichever state the test left it.
    ~Armory() override { Log::SetEnabled(true); }

    static OrderedMap<int, SaveGunData>& Guns() { return SaveData::Instance().SaveGunDataDic.value(); }
    // The id must be in the table, since the found iterator is dereferenced as it is.
    static const GunData& Row(int id) {
        const auto& table = MediumManager::Instance().GetGunDatas();
        return *std::ranges::find(table, id, &GunData::ID);
    }
    // Tests keep the reference over a close and a second push, so the manager has to hand out the
    // same panel object again.
    UIWeaponPanel& OpenGuns() {
        UIManager::Instance().PushPanel(UIPanelType::UIWeaponPanel);
        Step();
        return *UIManager::Instance().GetUI(UIPanelType::UIWeaponPanel)->Owner().Get<UIWeaponPanel>();
    }
    // Looks the card up by gun and not by index, because the order of the cards changes with what
    // is owned. A gun without a card throws, which ends the test there.
    static WeaponItem& Card(const UIWeaponPanel& panel, int gunID) {
        for (const Ref<WeaponItem>& card : panel.WeaponItems())
            if (card->GunID == gunID) return *card;
        throw std::out_of_range("no card");
    }
};

TEST_F(Armory, TheFirstPushBuildsACardForEveryGunWithTheOwnedOnesFirst) {
    UIWeaponPanel& panel = OpenGuns();
    EXPECT_TRUE(TakeFaults().empty()) << "the first entry comes before the cards";
    const size_t guns = MediumManager::Instance().GetGunDatas().size();
    ASSERT_EQ(panel.WeaponItems().size(), guns);
    const size_t owned = Guns().size();
    // One comparison covers both halves: cards below the owned count must be owned, and those from
    // it onwards must not be.
    for (size_t i = 0; i < guns; ++i) EXPECT_EQ(panel.WeaponItems()[i]->IsOwned(), i < owned) << i;
    WeaponItem& main = Card(panel, Player().MainWeapon);
    EXPECT_EQ(MediumManager::Instance().SelectWeaponItem, Ref<WeaponItem>(&main));
    EXPECT_TRUE(main.image_Select->Owner().IsActiveSelf());
    EXPECT_TRUE(panel.ShownPreview());

    Close(UIPanelType::UIWeaponPanel);
    // Gun 36 enters the save while the panel is closed, so the second push has to bring the order
    // up to date. With n guns owned before, they fill the indices 0 to n - 1 and the new one
    // stands at n.
    MediumManager::Instance().AddGunDataInSaveGunDataDic(Row(36));
    OpenGuns();
    EXPECT_EQ(panel.WeaponItems()[owned]->GunID, 36) << "a new gun comes after the others owned, before the rest";
    EXPECT_TRUE(panel.WeaponItems()[owned]->IsOwned());
}

TEST_F(Armory, EveryGunGetsAnIconFileEvenWhenThePanelIsClosedMeanwhile) {
    // A preview without a parent is a gun that stands apart to be photographed. Counting those
    // shows whether a picture is being taken, and whether one was left behind.
    const auto stray = [] {
        int count = 0;
        for (const Ref<Weapon3DItem>& preview : Scene::FindComponents<Weapon3DItem>())
            if (!preview->Owner().Parent()) ++count;
        return count;
    };
    OpenGuns();
    // Stops at the first frame in which a gun stands apart, so that the close below falls in the
    // middle of a picture. The limit of 20 frames keeps a picture that never starts from hanging
    // the test.
    for (int frame = 0; frame < 20 && stray() == 0; ++frame) Step();
    ASSERT_EQ(stray(), 1) << "a gun is being photographed";
    Close(UIPanelType::UIWeaponPanel);
    Step();
    EXPECT_EQ(stray(), 0) << "the gun being photographed went with the closed panel";
    OpenGuns();
    // Time enough for the interrupted round of pictures to be taken up again and to reach the last
    // gun of the table.
    Pass(8);
    for (const GunData& gun : MediumManager::Instance().GetGunDatas())
        EXPECT_TRUE(Files::Exists(Weapon3DItem::IconPath(gun.GunName))) << gun.GunName;
    EXPECT_EQ(stray(), 0);
}

TEST_F(Armory, DraggingOnThePreviewTurnsTheGunAndADragFromElsewhereDoesNot) {
    UIWeaponPanel& panel = OpenGuns();
    Step();
    const Ref<Object> model = panel.ShownPreview()->Model();
    // The pointer moves to the start before it presses there, then goes 100 pixels to the right in
    // four steps of 25 with a frame for each, so that the panel sees a drag and not one jump.
    const auto drag = [&](std::string_view from) {
        const Vec2 start(panel.Owner().FindBelow(from)->Position());
        Input::Push(PointerEvent{PointerAction::Move, kMousePointer, start});
        Input::Push(PointerEvent{PointerAction::Down, kMousePointer, start});
        Step();
        for (int step = 1; step <= 4; ++step) {
            Input::Push(PointerEvent{PointerAction::Move, kMousePointer, start + Vec2(25 * step, 0)});
            Step();
        }
        Input::Push(PointerEvent{PointerAction::Up, kMousePointer, start + Vec2(100, 0)});
        Step();
    };
    const Quat before = model->LocalRotation();
    drag("Showcase/text_Name");
    // The dot product of two equal unit quaternions is 1, so the model has not turned at all.
    EXPECT_NEAR(glm::dot(model->LocalRotation(), before), 1, 1e-5) << "the drag began beside the preview";
    drag("Weapon3DImage");
    // The inverse of the old rotation times the new one leaves the turn alone. 100 pixels at 0.5
    // degrees make 50.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * model->LocalRotation())), 50, 1)
        << "half a degree a pixel";
}

TEST_F(Armory, AnUpgradeNeedsTheLevelCardsAndMoneyAndTakesNothingWhenRefused) {
    UIWeaponPanel& panel = OpenGuns();
    SaveGunData& gun = Guns().At(Player().MainWeapon);
    struct Case {
        int level, cards, money;
        std::vector<std::string> tips;
        int levelAfter, cardsAfter, moneyAfter;
    };
    // The refused cases sit one short of the price: level 0 takes 10 cards and 500 money, so 9
    // cards bring tip 1161 and 499 money brings tip 1157. Level 49 takes 10 + 5 * 49 = 255 cards
    // and leads to level 50, where even 999 cards only bring tip 1160.
    constexpr int kRich = 1'000'000;
    for (const Case& c :
         {Case{0, 10, 500, {}, 1, 0, 0}, Case{0, 9, 5000, {"1161"}, 0, 9, 5000}, Case{0, 30, 499, {"1157"}, 0, 30, 499},
          Case{49, 255, kRich, {}, 50, 0, kRich - armory::UpgradePrice(49)},
          Case{50, 999, kRich, {"1160"}, 50, 999, kRich}}) {
        gun.GunLevel = c.level;
        gun.GunCardNum = c.cards;
        Player().PlayerMoney = c.money;
        // Made anew in each round, so it hears the tips of this one click.
        HeardValues<std::string> tips(EventTypeEnum::ShowTips);
        panel.WeaponUpgradeBtnClick();
        EXPECT_EQ(tips.values, c.tips) << c.level << " " << c.cards;
        EXPECT_EQ(gun.GunLevel, c.levelAfter);
        EXPECT_EQ(gun.GunCardNum, c.cardsAfter);
        EXPECT_EQ(Player().PlayerMoney, c.moneyAfter);
    }
}

TEST_F(Armory, ChoosingACardChangesTheMainWeaponOrSwapsWithTheSecond) {
    UIWeaponPanel& panel = OpenGuns();
    const int main = Player().MainWeapon;
    const int second = Player().SubWeapon;
    // With main A and second B, choosing B gives main B and second A, so that no gun is held
    // twice. Choosing an owned third gun C further down gives main C and leaves A second, and B is
    // then in neither place.
    Card(panel, second).SelectWeapon();
    EXPECT_EQ(Player().MainWeapon, second);
    EXPECT_EQ(Player().SubWeapon, main);
    EXPECT_EQ(MediumManager::Instance().SelectWeaponItem, Ref<WeaponItem>(&Card(panel, second)));
    EXPECT_FALSE(Card(panel, main).image_Select->Owner().IsActiveSelf());

    Card(panel, 36).SelectWeapon();
    EXPECT_EQ(Player().MainWeapon, second) << "a gun that is not owned cannot be chosen";
    // The card that was just refused must accept the gun now, without the panel being opened
    // again.
    MediumManager::Instance().AddGunDataInSaveGunDataDic(Row(36));
    Card(panel, 36).SelectWeapon();
    EXPECT_EQ(Player().MainWeapon, 36);
    EXPECT_EQ(Player().SubWeapon, main) << "the second weapon stays";
    // The preview is compared after a frame, while the save was right at once.
    Step();
    EXPECT_EQ(panel.ShownPreview()->Owner().Name(), Row(36).GunName) << "the panel follows the main weapon";
}

TEST_F(Armory, EachSnapshotStoresItsOwnGunsPictureAndAFailedWriteKeepsTheIcon) {
    UIWeaponPanel& panel = OpenGuns();
    // Kept in a local list because `other` refers into it until the end of the test.
    const std::vector<GunData> owned = MediumManager::Instance().GetAlreadyHasGunList();
    const GunData& other =
        *std::ranges::find_if(owned, [](const GunData& gun) { return gun.ID != Player().MainWeapon; });
    const GunData& main = Row(Player().MainWeapon);
    // Gives the other gun a tattoo entry, so that there is one to take off.
    Guns().At(other.ID).TattoID = 0;
    Pass(1);
    // The main weapon's snapshot and another gun's re-render, started together.
    panel.FreshWeaponIcon();
    panel.ClearOtherWeaponTatto(other.ID);
    Pass(0.5f);
    MediumManager& hub = MediumManager::Instance();
    EXPECT_EQ(Card(panel, other.ID).weaponIcon->GetSprite(), hub.GetGunSprite(other.GunName));
    EXPECT_EQ(Card(panel, main.ID).weaponIcon->GetSprite(), hub.GetGunSprite(main.GunName));
    // The two checks above would also hold if both names had ended up with one picture, so the
    // sprites must differ as well.
    EXPECT_NE(hub.GetGunSprite(other.GunName), hub.GetGunSprite(main.GunName));
    // The hub's reference to the gun being cleared must be empty again once the re-render is over.
    EXPECT_FALSE(hub.ClearWeaponItem);
    EXPECT_FALSE(panel.PreviewOf(other.GunName)->Owner().IsActiveSelf()) << "the re-rendered gun is hidden again";
    EXPECT_TRUE(panel.ShownPreview()->Owner().IsActiveSelf());

    const Asset<Sprite> before = hub.GetGunSprite(main.GunName);
    // With the old file gone, its absence at the end shows that the failed write left no file
    // behind, while the hub has taken the new sprite all the same.
    std::filesystem::remove(Weapon3DItem::IconPath(main.GunName));
    {
        // The failure lasts as long as this object. The wait belongs inside the block because the
        // picture is written some time after the call.
        const Files::WriteFailure full(Files::WriteStep::Write);
        panel.FreshWeaponIcon();
        Pass(0.5f);
    }
    // Faults from the failed write are expected here, so they are taken and dropped.
    TakeFaults();
    EXPECT_NE(hub.GetGunSprite(main.GunName), before) << "the new icon is in use";
    EXPECT_FALSE(Files::Exists(Weapon3DItem::IconPath(main.GunName)));
}

TEST_F(Armory, UsingATattooMovesTheMainWeaponToItAndTakingItOffAnotherGunRedrawsThatGun) {
    // A gun stores the place in this list and not the tattoo's number. Places 0 and 1 both hold
    // tattoo 3 and place 2 holds tattoo 7, which is why the events below pair Tatto3 with 1 and
    // Tatto7 with 2.
    SaveData::Instance().SaveTattoDataList = std::vector<int>{3, 3, 7};
    UIWeaponPanel& panel = OpenGuns();
    panel.SetPaintPage(true);
    Step(2);
    const int main = Player().MainWeapon;
    const int other = Player().SubWeapon;
    // The second weapon wears place 0, so the main weapon can take the equal tattoo at place 1
    // without touching it.
    Guns().At(other).Tatto = "Tatto3";
    Guns().At(other).TattoID = 0;
    EventCenter::Broadcast(EventTypeEnum::SetSelectObjTexture, std::string("Tatto3"), 1);
    EXPECT_EQ(Guns().At(main).TattoID, 1) << "the second of two entries of one tattoo is a tattoo of its own";
    EventCenter::Broadcast(EventTypeEnum::SetSelectObjTexture, std::string("Tatto7"), 2);
    EXPECT_EQ(Guns().At(main).TattoID, 2);
    EXPECT_EQ(Guns().At(main).Tatto, "Tatto7");

    panel.SetSliderValueX(0.25f);
    // Index -1 stands for no tattoo. The offset has a field of its own in the save and must come
    // through this unchanged.
    EventCenter::Broadcast(EventTypeEnum::SetSelectObjTexture, std::string(), -1);
    EXPECT_FLOAT_EQ(Guns().At(main).XValue, 0.25f) << "the offset outlives the tattoo";

    const Ref<WeaponItem> otherCard = &Card(panel, other);
    // Held from before the event, so the last check can tell the same preview from a new one that
    // merely looks alike.
    const Ref<Weapon3DItem> shown = panel.ShownPreview();
    EventCenter::Broadcast(EventTypeEnum::ClearOtherWeaponTatto, other);
    Pass(0.5f);
    EXPECT_EQ(otherCard->weaponIcon->GetSprite(), MediumManager::Instance().GetGunSprite(Row(other).GunName));
    EXPECT_EQ(panel.ShownPreview(), shown) << "the main preview stays";
}

TEST_F(Armory, ATattooCardSaysWhoWearsItUnlessItIsOnlyShown) {
    // With the main gun on entry 0, a card for entry 0 has a wearer and a card for entry 1 has
    // none.
    Guns().At(Player().MainWeapon).TattoID = 0;
    Object& made = Instantiate(Resources::Require<Template>("Prefabs/UI/Weapon/PaintItem"),
                               {.parent = Scene::Find("UICanvas/StackPanel")});
    Step();
    PaintItem& card = *made.Get<PaintItem>();
    card.Init();
    const auto shown = [&](std::string_view part) { return made.FindBelow(part)->IsActiveSelf(); };
    card.Fresh("Tatto1", 0, false);
    EXPECT_TRUE(shown("Select"));
    EXPECT_TRUE(shown("mainGunUsed"));
    EXPECT_FALSE(shown("btn_Use"));
    EXPECT_EQ(made.FindBelow("text_GunName")->Get<Text>()->GetText(), Row(Player().MainWeapon).ShowName);
    // The last argument makes the card a mere display: the entry is still worn, yet neither the
    // marks nor the button may show.
    card.Fresh("Tatto1", 0, true);
    EXPECT_FALSE(shown("Select"));
    EXPECT_FALSE(shown("mainGunUsed"));
    EXPECT_FALSE(shown("btn_Use"));
    card.Fresh("Tatto2", 1, false);
    EXPECT_TRUE(shown("btn_Use")) << "nobody wears it";
    EXPECT_FALSE(shown("Select"));
}

TEST_F(Armory, TheBoardCountsToTheNewRankAndKeepsTheOldOneWhenClosedEarly) {
    SaveData& save = SaveData::Instance();
    // LastRankPower is 0, so all 100 points of power are still to be counted. Here they lift the
    // rank by 100 places, from 150000 to 149900.
    save.totalRank = 150000;
    Player().NowRank = 150000;
    Player().PlayerPower = 100;
    save.LastRankPower = 0;
    MediumManager::Instance().isShowRankPanel = true;
    UIManager::Instance().PushPanel(UIPanelType::UIRankPanel);
    // Short enough that the board is still counting when it is closed. The rank goes into the save
    // at the end of the count, so nothing may have changed yet.
    Pass(0.5f);
    auto& board = *UIManager::Instance().GetUI(UIPanelType::UIRankPanel)->Owner().Get<UIRankPanel>();
    board.ClosePanel();
    EXPECT_FALSE(MediumManager::Instance().isShowRankPanel);
    EXPECT_EQ(Player().NowRank, 150000) << "closed before the end";
    // The second showing starts from the same figures as the first, and this time it is given the
    // time to finish.
    UIManager::Instance().PushPanel(UIPanelType::UIRankPanel);
    Pass(2);
    EXPECT_EQ(Player().NowRank, 149900);
    EXPECT_EQ(save.LastRankPower, 100);
    EXPECT_EQ(board.Owner().FindBelow("MyRank/text_Rank")->Get<Text>()->GetText(), "149900");
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The choice is the part and its place, so the cells that a scroll recycles cannot make a sale hit another part.
TEST_F(Armory, ASaleAfterAScrollSellsThePartThatWasChosen) {
    // Damage falls from 100 to 31 along the bag, so ordering by strength leaves the parts where
    // they are: the part with id i + 1 stays at index i.
    std::vector<std::optional<WeaponEquipData>> bag;
    for (int i = 0; i < 70; ++i) {
        WeaponEquipData part;
        part.ID = i + 1;
        part.Name = "Bullet1";
        part.Damage = static_cast<float>(100 - i);
        part.RadioValue = static_cast<float>(i % 50 + 1);
        bag.emplace_back(part);
    }
    Player().PlayerSpaceWeaponEquipList = bag;
    UIWeaponPanel& panel = OpenGuns();
    Step(2);
    panel.SetWeaponEquipPageActice(true);
    Step(2);
    auto& list = *panel.Owner().FindBelow("PartsPage/List")->Get<RecyclingList>();
    // There are two cells more than parts, so the last two show none.
    ASSERT_EQ(list.Count(), 72);
    const Ref<Object> third = list.ItemAt(2);
    ASSERT_TRUE(third);
    third->GetBelow<WeaponEquipItem>()->SelectEquip();
    // A copy, because the sale empties the hub's reference and the price is worked out from the
    // part afterwards.
    const WeaponEquipData chosen = MediumManager::Instance().WeaponEquipItem->WeaponEquip;
    EXPECT_EQ(chosen.ID, 3);
    list.JumpTo(60);
    Step(3);
    // The pressed cell must have left index 2 by now, or the sale below would prove nothing about
    // scrolling.
    ASSERT_FALSE(list.ItemAt(2));
    const int money = Player().PlayerMoney;
    panel.SellWeaponEquip();
    const auto& after = *Player().PlayerSpaceWeaponEquipList;
    // The place is emptied and not erased, so the other 69 parts keep their indices.
    EXPECT_FALSE(after[2].has_value());
    EXPECT_EQ(std::ranges::count_if(after, [](const auto& part) { return part.has_value(); }), 69);
    // A point of RadioValue brings 200 money. The part at index 2 has 2 % 50 + 1 = 3 points, which
    // makes 600.
    EXPECT_EQ(Player().PlayerMoney, money + static_cast<int>(200 * chosen.RadioValue));
    EXPECT_FALSE(MediumManager::Instance().WeaponEquipItem);
    // Recycled cells must not carry the mark of a choice that is gone.
    for (const Ref<Object>& cell : list.Items()) EXPECT_FALSE(cell->FindBelow("Select")->IsActiveSelf());
}

}  // namespace
}  // namespace qm::test
