/*
 * Shows one pack from MediumManager and delivers it when the buy button is pressed. Entry and
 * purchase both end in the same redraw, which takes the pack again and reads its bonus and
 * multiplier from the save. Other views learn of a purchase through the FreshShopItem event.
 */
#include "game/menu/UIPurchasePanel.h"

#include "engine/scene/Template.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/ShopRules.h"

namespace qm {

QM_COMPONENT(PurchaseItem);
QM_COMPONENT(UIPurchasePanel);

void PurchaseItem::Describe(Fields<PurchaseItem>& fields) {
    fields.Add("image_Icon", &PurchaseItem::image_Icon);
    fields.Add("text_Money", &PurchaseItem::text_Money);
}

void PurchaseItem::Init(const std::string& iconName, const std::string& content, int multiplier) {
    if (image_Icon) {
        image_Icon->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::OtherAtlas, iconName));
        image_Icon->SetNativeSize();
    }
    if (text_Money) text_Money->SetText(shop::OfferLine(content, multiplier));
    Owner().SetActive(true);
}

void UIPurchasePanel::Describe(Fields<UIPurchasePanel>& fields) {
    fields.Add("btn_Close", &UIPurchasePanel::btn_Close);
    fields.Add("btn_Back", &UIPurchasePanel::btn_Back);
    fields.Add("btn_Buy", &UIPurchasePanel::btn_Buy);
    fields.Add("text_Buytext", &UIPurchasePanel::text_Buytext);
    fields.Add("purchaseItem", &UIPurchasePanel::purchaseItem);
    fields.Add("purchaseParent", &UIPurchasePanel::purchaseParent);
}

void UIPurchasePanel::Start() {
    for (const Ref<Object>& button : {btn_Close, btn_Back}) {
        if (button) UIEventListener::GET(*button).OnClick.Add(this, [this](Object&) { ClosePanel(); });
    }
    if (btn_Buy) UIEventListener::GET(*btn_Buy).OnClick.Add(this, [this](Object&) { BuyCallBack(); });
}

void UIPurchasePanel::OnEnter() {
    ShowInPlace();
    Owner().SetLocalScale(YZero);
    SetBgEffect(&Owner(), 1, 0, false);
    // Must be set before the redraw below, which dereferences it.
    save = &SaveData::Instance();
    FreshStoreItemShow();
}

void UIPurchasePanel::FreshStoreItemShow() {
    // The panel keeps its own copy of the pack, so a purchase delivers the one last drawn here.
    Purchase = MediumManager::Instance().purchaseData;
    if (!Purchase || !purchaseParent) return;
    // All lines are hidden first and Init turns on those that apply, so a REMOVE ADS line from an
    // earlier offer does not linger.
    for (const Ref<Object>& child : purchaseParent->Children()) child->SetActive(false);
    const PurchaseReward* bonus = shop::BonusOf(*save, Purchase->ID);
    if (bonus && bonus->RemoveAd == 1 && purchaseItem) {
        // The second line is made only while the parent has fewer than two children. Later redraws
        // find it at index 1 and reuse it.
        if (purchaseParent->ChildCount() < 2) Duplicate(purchaseItem->Owner(), {.parent = purchaseParent});
        if (const Ref<PurchaseItem> noAds = purchaseParent->Child(1).Get<PurchaseItem>())
            noAds->Init("RemoveAd", "REMOVE ADS", 0);
    }
    if (purchaseItem)
        purchaseItem->Init(Purchase->IconName, Purchase->RewardContent, shop::Multiplier(*save, Purchase->ID));
    if (text_Buytext) text_Buytext->SetText(shop::PriceText(*Purchase));
}

void UIPurchasePanel::BuyCallBack() {
    // Packs of another kind do nothing here. The check also guards BuyGoldSuccess, which
    // dereferences Purchase without testing it.
    if (Purchase && Purchase->PurchaseRewardEnum == PurchaseRewardEnum::Gold) BuyGoldSuccess();
}

void UIPurchasePanel::BuyGoldSuccess() {
    // The pack is taken from the save before the gold is paid out and before the event and the
    // redraw, so both of those see the save as the delivery left it.
    const shop::GoldDelivery delivery = shop::TakeGoldPack(*save, *Purchase);
    AudioManager::Instance().PlaySound(AudioType::money);
    GameManager::Instance().ChangePlayerGold(delivery.gold, delivery.coins, nullptr);
    EventCenter::Broadcast(EventTypeEnum::FreshShopItem);
    FreshStoreItemShow();
}

void UIPurchasePanel::ClosePanel() {
    UIManager::Instance().PopPanel("UIPurchasePanel");
    AudioManager::Instance().PlaySound(AudioType::click);
}

void UIPurchasePanel::OnExit() {
    Owner().SetLocalScale(YZero);
    HideAway();
}

}  // namespace qm
