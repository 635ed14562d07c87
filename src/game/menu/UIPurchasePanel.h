// The offer of a gold pack: what it gives, with the first-time multiplier and, while it stands, the end of ads. Taking
// it delivers the gold at once, with no payment step; the panel stays open and shows the pack as it now stands.
#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PurchaseData.h"
#include "game/framework/UIBase.h"

namespace qm {

class SaveData;

/// One line of the offer: a picture and what it gives.
class PurchaseItem : public Component {
public:
    static void Describe(Fields<PurchaseItem>& fields);

    void Init(const std::string& iconName, const std::string& content, int multiplier);

private:
    Ref<Image> image_Icon;
    Ref<Text> text_Money;
};

class UIPurchasePanel : public UIBase {
public:
    static void Describe(Fields<UIPurchasePanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void FreshStoreItemShow();
    void BuyCallBack();
    void BuyGoldSuccess();

private:
    void Start() override;

    Ref<Object> btn_Close;
    Ref<Object> btn_Back;
    Ref<Object> btn_Buy;
    Ref<Text> text_Buytext;
    Ref<PurchaseItem> purchaseItem;
    Ref<Object> purchaseParent;
    std::optional<PurchaseData> Purchase;
    SaveData* save = nullptr;
};

}  // namespace qm
