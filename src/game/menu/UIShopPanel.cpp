/*
 * Fills the shop tab with rows copied from one template row and carries out a purchase when a
 * row's button is tapped. The panel fetches the purchase records from MediumManager and hands one
 * to each row; the row keeps its own copy, so it can redraw or buy without the panel. A tap
 * branches on the record's currency, and only a successful gold payment leads on to Deliver. The
 * FreshShopItem event makes the rows redraw from their stored copies, so the rows must be built
 * before it can have an effect.
 */
#include "game/menu/UIShopPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/ShopCatalogue.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/menu/ShopRules.h"

namespace qm {

QM_COMPONENT(ShopItem);
QM_COMPONENT(UIShopPanel);

namespace {

// Badge pictures are named from the template folder.
constexpr std::string_view kPictureRoot = "Prefabs/";

// Checks that the picture exists before loading it. A missing one gives null, and the caller then
// leaves the badge's present sprite in place.
Asset<Sprite> Badge(const std::string& name) {
    const std::string path = Format("{}{}", kPictureRoot, name);
    return Resources::Exists<Sprite>(path) ? Resources::Load<Sprite>(path) : nullptr;
}

}  // namespace

void ShopItem::Describe(Fields<ShopItem>& fields) {
    fields.Add("text_Name", &ShopItem::text_Name);
    fields.Add("text_Discount", &ShopItem::text_Discount);
    fields.Add("text_Num", &ShopItem::text_Num);
    fields.Add("image_Icon", &ShopItem::image_Icon);
    fields.Add("btn_Buy", &ShopItem::btn_Buy);
    fields.Add("text_Money", &ShopItem::text_Money);
    fields.Add("DiscountParent", &ShopItem::DiscountParent);
    fields.Add("image_Discount", &ShopItem::image_Discount);
    fields.Add("_goldImg", &ShopItem::_goldImg);
}

// The handler is added here and not in Init, because Init runs again at each redraw and would add
// another handler every time. BuyItem reads the stored record at the moment of the tap.
void ShopItem::Start() {
    if (btn_Buy) UIEventListener::GET(*btn_Buy).OnClick.Add(this, [this](Object&) { BuyItem(); });
}

// Serves both the first fill and later redraws. Fresh passes the row's own stored record back in,
// so `record` may refer to the contents of `purchase`: do not clear `purchase` before `record` has
// been read.
void ShopItem::Init(int id, const PurchaseData& record) {
    ShopID = id;
    purchase = record;
    if (text_Name) text_Name->SetText(record.Name);
    if (text_Discount) text_Discount->SetText("");
    if (image_Icon) {
        const Asset<Sprite> icon = MediumManager::Instance().GetUISprite(SpriteAtlasEnum::OtherAtlas, record.IconName);
        image_Icon->SetSprite(icon);
        image_Icon->SetNativeSize();
        // A box picture is scaled to a fixed height with its proportions kept: an icon of 400 by
        // 320 gets the factor 160 / 320 = 0.5 and becomes 200 by 160. The height test guards the
        // division, and other rewards keep their native size.
        if (icon && record.PurchaseRewardEnum == PurchaseRewardEnum::Box && icon->size.y > 0) {
            Rect::Of(image_Icon->Owner()).SetSize(icon->size * (kBoxHeight / icon->size.y));
        }
    }
    if (text_Num) text_Num->SetText(record.RewardContent);
    if (text_Money) text_Money->SetText(shop::PriceText(record));
    Show(_goldImg, record.BuyCurrency == BuyCurrency::Gold);
    SetPurchaseDiscount();
}

// A row that has not been given a record yet has nothing to redraw and is skipped.
void ShopItem::Fresh() {
    if (purchase) Init(ShopID, *purchase);
}

// The template badge is the first; a second is copied from it once, when a row first needs two.
void ShopItem::SetPurchaseDiscount() {
    const PurchaseReward* bonus = shop::BonusOf(SaveData::Instance(), ShopID);
    if (!bonus) return;
    // The list is empty only until the template badge has joined it, so repeated redraws do not
    // add the template twice.
    if (DiscountImageList.empty() && image_Discount) DiscountImageList.push_back(image_Discount);
    const std::vector<std::string> pictures = shop::BadgePictures(*bonus);
    // With two pictures and one badge, 2 > 1 makes a copy; at the next redraw 2 > 2 fails and the
    // copy is reused.
    if (pictures.size() > DiscountImageList.size() && image_Discount && DiscountParent) {
        DiscountImageList.emplace_back(Duplicate(image_Discount->Owner(), {.parent = DiscountParent}).Get<Image>());
    }
    // Surplus badges are hidden, not destroyed, so a later bonus with more pictures can use them
    // again.
    for (size_t i = 0; i < DiscountImageList.size(); ++i) {
        const Ref<Image>& badge = DiscountImageList[i];
        if (!badge) continue;
        badge->Owner().SetActive(i < pictures.size());
        if (i < pictures.size())
            if (const Asset<Sprite> sprite = Badge(pictures[i])) badge->SetSprite(sprite);
    }
}

// Entry point of a tap. The early return for a row without a record is what lets BuyWithGold and
// Deliver dereference `purchase` without a check of their own.
void ShopItem::BuyItem() {
    if (!purchase) return;
    MediumManager& hub = MediumManager::Instance();
    switch (purchase->BuyCurrency) {
        case BuyCurrency::Cash:
            Play(AudioType::click);
            // The record goes to the hub before the panel is pushed, so that it is already there
            // when the panel opens.
            hub.purchaseData = purchase;
            UIManager::Instance().PushPanel(UIPanelType::UIPurchasePanel);
            return;
        case BuyCurrency::Gold:
            BuyWithGold();
            return;
        case BuyCurrency::Money: {
            const int price = ParseNumber<int>(purchase->Money).value_or(0);
            if (!GameManager::Instance().ChangePlayerMoney(-price, 0)) {
                Play(AudioType::wrong);
                Log::Info("钱币不够");
                return;
            }
            Play(AudioType::money);
            return;
        }
    }
}

// Payment comes first and delivery depends on it: when ChangePlayerGold refuses, the row plays the
// error sound and hands out nothing.
void ShopItem::BuyWithGold() {
    const int price = ParseNumber<int>(purchase->Money).value_or(0);
    if (!GameManager::Instance().ChangePlayerGold(-price, 0, nullptr)) {
        Play(AudioType::wrong);
        Log::Info("金条不够");
        return;
    }
    Play(AudioType::money);
    Deliver();
}

// Call this only after the price has been taken, as it makes no check of payment itself.
void ShopItem::Deliver() {
    MediumManager& hub = MediumManager::Instance();
    switch (purchase->PurchaseRewardEnum) {
        case PurchaseRewardEnum::Box:
            Log::Info("购买的是箱子：{}", purchase->Name);
            // The flags and the box level are the reward panel's input, so they are set before it
            // is pushed.
            hub.isJustOpenCard = false;
            hub.isRewardShowOpen = false;
            hub.BoxLevel = BoxLevelOf(*purchase);
            UIManager::Instance().PushPanel(UIPanelType::UIGetRewardPanel);
            return;
        case PurchaseRewardEnum::Money: {
            Log::Info("购买的是金钱：{}", purchase->Name);
            const int price = ParseNumber<int>(purchase->Money).value_or(0);
            // The amount is kept as text in the record; text that is not a number counts as 0. The
            // second argument is worked out from the pack's price.
            GameManager::Instance().ChangePlayerMoney(ParseNumber<int>(purchase->RewardContent).value_or(0),
                                                      shop::MoneyPackCoins(price));
            return;
        }
        case PurchaseRewardEnum::Gold:
            Log::Info("购买的是金条：{}", purchase->Name);
            return;
        case PurchaseRewardEnum::Permit:
            return;
    }
}

void UIShopPanel::Describe(Fields<UIShopPanel>& fields) {
    fields.Add("shopItem", &UIShopPanel::shopItem);
    fields.Add("ItemParent", &UIShopPanel::ItemParent);
}

void UIShopPanel::OnEnter() {
    ShowInPlace();
    Owner().SetLocalScale(YZero);
    SetBgEffect(&Owner(), 1, 0, false);
    // `save` doubles as the mark of the first entry: once it is set, later entries keep the
    // records already fetched.
    if (save) return;
    save = &SaveData::Instance();
    purchaseDatas = MediumManager::Instance().GetPurchaseDatas();
}

// The rows are built before the listener is added, so the first event finds them. `listening`
// records that the listener exists, for OnDestroy.
void UIShopPanel::Start() {
    InitShopItem();
    EventCenter::AddListener(EventTypeEnum::FreshShopItem, CallBack<>::Of<&UIShopPanel::FreshShopItem>(*this));
    listening = true;
}

// A panel destroyed before Start ran has no listener to remove. The callback is built anew here,
// so it must name the same method and object as the one added in Start.
void UIShopPanel::OnDestroy() {
    if (listening)
        EventCenter::RemoveListener(EventTypeEnum::FreshShopItem, CallBack<>::Of<&UIShopPanel::FreshShopItem>(*this));
}

void UIShopPanel::InitShopItem() {
    if (!shopItem || !ItemParent) return;
    // Covers a Start that runs before OnEnter has fetched the records.
    if (purchaseDatas.empty()) purchaseDatas = MediumManager::Instance().GetPurchaseDatas();
    // The template itself is the first row, so copying starts at index 1: five records need four
    // copies.
    shopItems = {shopItem};
    for (size_t i = 1; i < purchaseDatas.size(); ++i) {
        shopItems.emplace_back(Duplicate(shopItem->Owner(), {.parent = ItemParent}).Get<ShopItem>());
    }
    // Each row is named after its entry, so that a script can tell the rows apart.
    for (size_t i = 0; i < shopItems.size() && i < purchaseDatas.size(); ++i) {
        if (!shopItems[i]) continue;
        shopItems[i]->Owner().SetName(Format("Shop{}", purchaseDatas[i].ID));
        shopItems[i]->Init(purchaseDatas[i].ID, purchaseDatas[i]);
    }
}

void UIShopPanel::FreshShopItem() {
    Log::Info("刷新商城信息显示");
    for (const Ref<ShopItem>& row : shopItems) {
        if (row) row->Fresh();
    }
}

// The listener stays on here, so rows go on following the event while the panel is away.
void UIShopPanel::OnExit() {
    Owner().SetLocalScale(YZero);
    HideAway();
}

}  // namespace qm
