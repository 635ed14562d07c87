// The first-charge gift: a gun and three pieces of equipment, taken once. Taking it grants the gun at once and hands
// all four to the reward panel; the home tab's button then goes for good.
#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/framework/UIBase.h"
#include "game/menu/GunShowcase.h"

namespace qm {

/// One piece of equipment of the gift.
class ChargeItem : public Component {
public:
    static void Describe(Fields<ChargeItem>& fields);

    void Init(const EquipData& equip, int count);

private:
    Ref<Image> _rewardImg;
    Ref<Text> _rewardCount;
};

class UIFirstChargePanel : public UIBase {
public:
    static void Describe(Fields<UIFirstChargePanel>& fields);

    /// The first gun of the table that is not owned; the table's first when every gun is.
    static const GunData* GiftGun();

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void Get();

    const std::optional<GunData>& Gun() const { return _newGunData; }
    const OrderedMap<EquipEnum, EquipData>& Pieces() const { return _newEquipDataDic; }

private:
    void Awake() override;
    void Start() override;
    void InitSet();

    Ref<Object> btn_Back;
    Ref<Object> btn_Get;
    Ref<Object> _panel;
    Ref<Object> _equipParent;
    Ref<RawImage> _weaponView;
    Ref<Object> _weaponImg;
    Ref<Text> _weaponName;
    std::optional<GunData> _newGunData;
    OrderedMap<EquipEnum, EquipData> _newEquipDataDic;
    bool built = false;
    /// Every gun was owned when the gift was made.
    bool onlyACard = false;
    GunShowcase showcase{nullptr, nullptr};
};

}  // namespace qm
