/*
 * Checks the shop's coin, badge and text rules as plain function calls, then drives the shop,
 * offer and weapon store panels through the UI stack. A panel test opens a panel, calls the buy
 * method of a row or card, steps two frames where a new panel is due, and reads the outcome from
 * the save, the hub and the name of the top panel. Save, hub and UI manager are reached through
 * static accessors, so what a purchase leaves in the hub is state shared with later code and has
 * to be cleared.
 */
#include "MenuTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/armory/UIWeaponStore.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/ShopRules.h"
#include "game/menu/UIPurchasePanel.h"
#include "game/menu/UIShopPanel.h"

namespace qm::test {
namespace {

// An empty panel component. It lets a purchase push a reward panel, so that the test can see its
// name on top of the stack without a reward being handed out.
class GrantStandIn : public UIBase {};
QM_COMPONENT(GrantStandIn);

/// The menu's canvas with the shipped shop, offer and store; the panels that they hand over to are stand-ins.
class ShopPanels : public MenuTest {
protected:
    ShopPanels() {
        // Both prefabs are written before EnterMenu, so they are in place before a panel can be
        // pushed.
        files.Write("Prefabs/UI/Panel/UIGetRewardPanel.yaml", "GrantStandIn: {}");
        files.Write("Prefabs/UI/Panel/UIWeaponRewardPanel.yaml", "GrantStandIn: {}");
        EnterMenu();
    }
    ~ShopPanels() override {
        // These hub fields are filled by the tests and the purchases. FreeWeaponItem refers to a
        // card of this test's canvas and must not outlast it, and a left-over offer or gun would
        // be the starting state of whatever runs next.
        Hub().purchaseData.reset();
        Hub().FreeWeaponItem = nullptr;
        Hub().WeaponStoreSelectGunData.reset();
    }
    static PlayerData& Player() { return *Save().PlayerData; }
    static std::string Top() { return UIManager::Instance().GetTopPanel(); }
    // Panel has to be the component that sits on the root object of the panel named by type, since
    // the lookup is dereferenced unchecked. The two frames come before the lookup so that the
    // panel has been through its start-up when the caller gets it.
    template <class Panel>
    Panel& Open(UIPanelType type) {
        UIManager::Instance().PushPanel(type);
        Step(2);
        return *UIManager::Instance().GetUI(type)->Owner().Get<Panel>();
    }
    // The id must be in the table: the search result is dereferenced without comparing it to the
    // end. The reference is into the hub's own table, so it is good only as long as that table is.
    static const PurchaseData& Offer(int id) {
        return *std::ranges::find(Hub().GetPurchaseDatas(), id, &PurchaseData::ID);
    }
    // The first dereference is for the iterator and the second for the Ref that it points to. An
    // id without a row is not caught here.
    static ShopItem& Row(UIShopPanel& shop, int id) {
        return **std::ranges::find(shop.Rows(), id, [](const Ref<ShopItem>& row) { return row->ShopID; });
    }
    // Counts by each badge's own active flag, so the number depends on the row's state and not on
    // whether the panel around it is showing.
    static int ShownBadges(ShopItem& row) {
        return static_cast<int>(
            std::ranges::count_if(row.Badges(), [](const Ref<Image>& b) { return b->Owner().IsActiveSelf(); }));
    }
};

TEST(ShopRules, CoinsGrowWithThePriceOrTheAmount) {
    // A price band includes its lower end: 99 gives 2 coins and 100 already gives 4.
    const std::vector<std::pair<int, int>> money{{99, 2},   {100, 4},   {499, 4},  {500, 8},
                                                 {3999, 8}, {4000, 12}, {9999, 12}};
    for (const auto& [price, coins] : money) EXPECT_EQ(shop::MoneyPackCoins(price), coins) << price;
    // An amount band includes its upper end instead: 100 still gives 2 coins and 101 gives 4. So
    // 500 is worth 8 coins as a price but 4 as an amount, and an amount above 10000 gives none.
    const std::vector<std::pair<int, int>> gold{{100, 2}, {101, 4}, {500, 4}, {4000, 8}, {10000, 12}, {10001, 0}};
    for (const auto& [amount, coins] : gold) EXPECT_EQ(shop::GoldPackCoins(amount), coins) << amount;
}

TEST(ShopRules, BadgesAndLines) {
    // The first number is the multiplier and the second the no-ads flag. A multiplier of 1 has no
    // picture, so {1, 1} leaves just the ad badge and {1, 0} leaves nothing.
    EXPECT_EQ(shop::BadgePictures({2, 1}), (std::vector<std::string>{"UI/Discount/2", "UI/Discount/ad"}));
    EXPECT_EQ(shop::BadgePictures({1, 1}), std::vector<std::string>{"UI/Discount/ad"});
    EXPECT_TRUE(shop::BadgePictures({1, 0}).empty());
    EXPECT_EQ(shop::OfferLine("500", 2), "500<color=#A5BBFF> * 2</color>");
    EXPECT_EQ(shop::OfferLine("500", 1), "500");
}

TEST_F(ShopPanels, TheFirstGoldPackIsDoubledAndEndsAdsForEveryPack) {
    ASSERT_EQ(Save().SavePurchaseDataDic->Find(10)->Bei, 2);
    // The pack holds 500 gold and its multiplier is 2, which makes 1000. The 4 coins are those of
    // the undoubled 500.
    const shop::GoldDelivery first = shop::TakeGoldPack(Save(), Offer(10));
    EXPECT_EQ(first.gold, 1000);
    EXPECT_EQ(first.coins, 4);
    EXPECT_TRUE(Save().SystemData->IsRemoveAD);
    // The two bonuses are used up differently: the no-ads bonus goes from every pack at once,
    // while the multiplier drops to 1 only for the pack that was taken.
    for (const auto& [id, bonus] : *Save().SavePurchaseDataDic) {
        EXPECT_EQ(bonus.RemoveAd, 0) << id;
        EXPECT_EQ(bonus.Bei, id == 10 ? 1 : 2) << id;
    }
    // With the multiplier now 1, the same pack gives its plain 500.
    EXPECT_EQ(shop::TakeGoldPack(Save(), Offer(10)).gold, 500);
}

// A pack that the save has no bonus for is delivered once over, and gains no bonus entry by it.
TEST_F(ShopPanels, APackWithoutABonusEntryIsNotMultiplied) {
    Save().SavePurchaseDataDic->Remove(11);
    EXPECT_EQ(shop::Multiplier(Save(), 11), 1);
    EXPECT_EQ(shop::TakeGoldPack(Save(), Offer(11)).gold, 4000);
    // Guards against a lookup that inserts: reading a map through operator[] would create the
    // entry that the pack must not gain.
    EXPECT_FALSE(Save().SavePurchaseDataDic->Contains(11));
    EXPECT_FALSE(Save().SystemData->IsRemoveAD);

    // The offer has to be chosen before the panel is opened, because the panel takes what it shows
    // from this field.
    Hub().purchaseData = Offer(11);
    UIPurchasePanel& offer = Open<UIPurchasePanel>(UIPanelType::UIPurchasePanel);
    const Ref<Object> items = offer.Owner().FindBelow("Frame/Body/Items");
    EXPECT_EQ(items->Child(0).FindBelow("text_Money")->Get<Text>()->GetText(), "4000");
    // Passes whether the second line was not built or was built and hidden.
    EXPECT_TRUE(items->ChildCount() < 2 || !items->Child(1).IsActiveSelf()) << "no no-ads line";
}

TEST_F(ShopPanels, TakingAnOfferPaysAtOnceAndRedrawsTheShopsBadges) {
    UIShopPanel& shop = Open<UIShopPanel>(UIPanelType::UIShopPanel);
    // Asserted rather than expected, because the Row calls below dereference whatever they find.
    ASSERT_EQ(shop.Rows().size(), 12u);
    EXPECT_EQ(ShownBadges(Row(shop, 9)), 2);
    EXPECT_EQ(ShownBadges(Row(shop, 1)), 0);
    const int gold = Player().PlayerGold;
    Row(shop, 10).BuyItem();
    Step(2);
    ASSERT_EQ(Top(), "UIPurchasePanel");
    EXPECT_EQ(Player().PlayerGold, gold) << "nothing before the offer is taken";
    // BuyItem pushed this panel itself, so it is fetched from the manager instead of being opened
    // a second time.
    UIPurchasePanel& offer = *UIManager::Instance().GetUI(UIPanelType::UIPurchasePanel)->Owner().Get<UIPurchasePanel>();
    offer.BuyCallBack();
    Step(2);
    // 500 gold times the multiplier of 2. The amount shown then falls to 500, since taking the
    // offer used the multiplier up while the panel was still open.
    EXPECT_EQ(Player().PlayerGold, gold + 1000);
    EXPECT_EQ(Top(), "UIPurchasePanel") << "the offer stays open";
    const Ref<Object> items = offer.Owner().FindBelow("Frame/Body/Items");
    EXPECT_EQ(items->Child(0).FindBelow("text_Money")->Get<Text>()->GetText(), "500");
    EXPECT_FALSE(items->Child(1).IsActiveSelf());
    // Pack 10 has lost both bonuses. Pack 9 keeps its multiplier and loses just the no-ads one, so
    // one of its two badges remains.
    EXPECT_EQ(ShownBadges(Row(shop, 10)), 0);
    EXPECT_EQ(ShownBadges(Row(shop, 9)), 1) << "the multiplier stays, the no-ads badge goes";
    offer.ClosePanel();
    EXPECT_EQ(Top(), "UIShopPanel");
}

TEST_F(ShopPanels, BoxesAndMoneyArePaidInGoldAndRefusedWhenItIsShort) {
    UIShopPanel& shop = Open<UIShopPanel>(UIPanelType::UIShopPanel);
    struct Case {
        int id;
        int level;
    };
    // Both boxes cost exactly the 1000 gold given here, which also proves that a balance equal to
    // the price is enough.
    for (const Case& box : {Case{2, 2}, Case{4, 4}}) {
        Player().PlayerGold = 1000;
        Row(shop, box.id).BuyItem();
        Step(2);
        EXPECT_EQ(Player().PlayerGold, 0) << box.id;
        EXPECT_EQ(Hub().BoxLevel, box.level);
        EXPECT_EQ(Top(), "UIGetRewardPanel");
        // Without this the reward panel of the first box would still be on top, and the check for
        // the second box would prove nothing.
        UIManager::Instance().PopPanel("UIGetRewardPanel");
    }
    Player().PlayerGold = 3999;
    const int money = Player().PlayerMoney;
    // Row 7 turns 3999 gold into 399999 money. No frame is stepped, so the exchange has to be
    // complete when BuyItem returns.
    Row(shop, 7).BuyItem();
    EXPECT_EQ(Player().PlayerGold, 0);
    EXPECT_EQ(Player().PlayerMoney, money + 399999);

    Player().PlayerGold = 999;
    // Cleared because the loop left 4 here; a refused purchase must leave the field at exactly 0.
    Hub().BoxLevel = 0;
    Row(shop, 2).BuyItem();
    Step(2);
    EXPECT_EQ(Player().PlayerGold, 999);
    EXPECT_EQ(Hub().BoxLevel, 0);
    EXPECT_EQ(Top(), "UIShopPanel");
}

TEST_F(ShopPanels, TheStoreOffersTheUnownedGunsCheapestFirstAndNotTheSignInOnes) {
    const std::vector<GunData> offered = UIWeaponStore::OfferedGuns();
    ASSERT_FALSE(offered.empty());
    for (const GunData& gun : offered) {
        EXPECT_FALSE(gun.ID == 33 || gun.ID == 35 || gun.ID == 36);
        EXPECT_FALSE(Save().SaveGunDataDic->Contains(gun.ID));
    }
    EXPECT_TRUE(std::ranges::is_sorted(offered, {}, &GunData::Price));

    // Every gun but the three is made owned before the store opens. Those three are still unowned,
    // so an empty store shows that they are held back by their ids and not by ownership.
    for (const GunData& gun : Hub().GetGunDatas()) {
        if (gun.ID != 33 && gun.ID != 35 && gun.ID != 36) (*Save().SaveGunDataDic)[gun.ID] = SaveGunData(0, 1);
    }
    UIWeaponStore& store = Open<UIWeaponStore>(UIPanelType::UIWeaponStore);
    EXPECT_TRUE(store.GunDatas().empty());
    // The store may keep card objects that have no gun to show; those have to be hidden.
    for (const Ref<WeaponStorItem>& card : store.Cards()) EXPECT_FALSE(card->Owner().IsActiveSelf());
}

TEST_F(ShopPanels, AGunOfFirepower600FillsHalfItsBar) {
    GunData gun;
    gun.Firepower = 600;
    gun.Ammunition = 25;
    gun.CriticalStrike = 5;
    gun.Accuracy = 50;
    // The arrays are compared exactly, without a tolerance, so a share has to come out as the very
    // float written here, 0.1f included.
    EXPECT_EQ(WeaponStorItem::BarShares(gun), (std::array<float, 4>{0.5f, 0.5f, 0.1f, 1.f}));
}

TEST_F(ShopPanels, ABoughtCardGoesAndTheRestStayOnReopening) {
    UIWeaponStore& store = Open<UIWeaponStore>(UIPanelType::UIWeaponStore);
    const size_t cards = store.Cards().size();
    ASSERT_EQ(cards, store.GunDatas().size());
    // Takes the first card with a price, because a free one goes through a video instead of the
    // gold balance.
    WeaponStorItem& priced =
        **std::ranges::find_if(store.Cards(), [](const Ref<WeaponStorItem>& c) { return c->price > 0; });
    // One gold short: the balance, the card and the top panel must all stay as they were.
    Player().PlayerGold = priced.price - 1;
    priced.BuyGun();
    Step(2);
    EXPECT_EQ(Player().PlayerGold, priced.price - 1);
    EXPECT_TRUE(priced.Owner().IsActiveSelf());
    EXPECT_EQ(Top(), "UIWeaponStore");

    Player().PlayerGold = priced.price;
    priced.BuyGun();
    Step(2);
    EXPECT_EQ(Player().PlayerGold, 0);
    EXPECT_FALSE(priced.Owner().IsActiveSelf());
    // The hub carries the choice over to the reward panel: which gun it is, and by the cleared
    // flag that it was paid for.
    EXPECT_EQ(Hub().WeaponStoreSelectGunData->ID, priced.GunID);
    EXPECT_FALSE(Hub().isFreeRewardWeapon);
    EXPECT_EQ(Top(), "UIWeaponRewardPanel");

    // Popped from the top down, reward panel first, so that the store can be opened anew.
    UIManager::Instance().PopPanel("UIWeaponRewardPanel");
    UIManager::Instance().PopPanel("UIWeaponStore");
    UIWeaponStore& again = Open<UIWeaponStore>(UIPanelType::UIWeaponStore);
    // The manager brings back the same panel object. Its cards are therefore the old ones, and the
    // bought card has to stay hidden among them.
    EXPECT_EQ(&again, &store);
    EXPECT_EQ(again.Cards().size(), cards);
    EXPECT_EQ(
        std::ranges::count_if(again.Cards(), [](const Ref<WeaponStorItem>& c) { return c->Owner().IsActiveSelf(); }),
        static_cast<long>(cards) - 1);
}

TEST_F(ShopPanels, AFreeGunAsksForTheStoresVideo) {
    UIWeaponStore& store = Open<UIWeaponStore>(UIPanelType::UIWeaponStore);
    // The store sorts by price, so a free gun stands at the front; the assertion below makes sure
    // that there is one.
    WeaponStorItem& free = *store.Cards().front();
    ASSERT_EQ(free.price, 0);
    const int gold = Player().PlayerGold;
    free.BuyGun();
    EXPECT_EQ(Hub().WhitchAds, 4);
    // The hub remembers the card's object while the video plays, since the card is hidden only
    // after the video has paid.
    EXPECT_EQ(Hub().FreeWeaponItem.Get(), &free.Owner());
    EXPECT_EQ(Hub().WeaponStoreSelectGunData->ID, free.GunID);
    EXPECT_EQ(Player().PlayerGold, gold);
    EXPECT_TRUE(free.Owner().IsActiveSelf()) << "it goes only when the video pays";
}

}  // namespace
}  // namespace qm::test
