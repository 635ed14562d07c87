// The shop tab: one row per catalogue entry. Boxes and money packs are paid in gold and delivered from the row; a gold
// pack opens the offer panel. The rows are made once, and redraw their badges when a gold pack has been taken.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PurchaseData.h"
#include "game/framework/UIBase.h"

namespace qm {

class SaveData;

/// One entry of the catalogue: its picture, name, amount, price and bonus badges.
class ShopItem : public Component {
public:
    static void Describe(Fields<ShopItem>& fields);

    void Init(int id, const PurchaseData& record);
    void Fresh();
    void SetPurchaseDiscount();
    void BuyItem();

    int ShopID = 0;
    const std::vector<Ref<Image>>& Badges() const { return DiscountImageList; }

private:
    void Start() override;
    void BuyWithGold();
    void Deliver();

    static constexpr float kBoxHeight = 160;

    Ref<Text> text_Name;
    Ref<Text> text_Discount;
    Ref<Text> text_Num;
    Ref<Image> image_Icon;
    Ref<Object> btn_Buy;
    Ref<Text> text_Money;
    Ref<Object> DiscountParent;
    Ref<Image> image_Discount;
    Ref<Object> _goldImg;
    std::optional<PurchaseData> purchase;
    std::vector<Ref<Image>> DiscountImageList;
};

class UIShopPanel : public UIBase {
public:
    static void Describe(Fields<UIShopPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void InitShopItem();
    void FreshShopItem();

    const std::vector<Ref<ShopItem>>& Rows() const { return shopItems; }

private:
    void Start() override;
    void OnDestroy() override;

    Ref<ShopItem> shopItem;
    Ref<Object> ItemParent;
    std::vector<Ref<ShopItem>> shopItems;
    std::vector<PurchaseData> purchaseDatas;
    SaveData* save = nullptr;
    bool listening = false;
};

}  // namespace qm
