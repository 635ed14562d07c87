// The weapon store: every gun that the player lacks, cheapest first, one card each. A priced gun is bought for gold at
// once, a free one for a rewarded video; either way the new-gun panel grants it. Cards are made once per panel, and a
// bought card stays hidden until the scene is loaded anew.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/framework/UIBase.h"

namespace qm {

class SaveData;
class SaveGunData;

/// One gun on offer: its icon, name, price or video mark, and four stat bars.
class WeaponStorItem : public Component {
public:
    static void Describe(Fields<WeaponStorItem>& fields);

    /// The share of a full bar that each stat fills: firepower over 1200, the others over 50.
    static std::array<float, 4> BarShares(const GunData& gun);

    void Init(const GunData& gun);
    void SetShowState();
    void FreshGunPropInfo();
    void BuyGun();

    int GunID = 0;
    int price = 0;

private:
    Ref<Text> text_Name;
    Ref<Object> btn_Buy;
    Ref<Text> text_Money;
    Ref<Object> obj_Money;
    Ref<Object> adIcon;
    Ref<Image> weaponIcon;
    Ref<Object> PropParent;
    std::optional<GunData> data;
    float initTime = 0;
    SaveData* save = nullptr;
    const SaveGunData* saveGun = nullptr;
    std::vector<Ref<Slider>> sliders;
    std::vector<Ref<Text>> values;
};

class UIWeaponStore : public UIBase {
public:
    static void Describe(Fields<UIWeaponStore>& fields);

    /// Every gun of the table but the sign-in's that is not owned, cheapest first.
    static std::vector<GunData> OfferedGuns();

    void OnEnter() override;
    void OnExit() override;

    void FreshGunDatas();
    void SetGunInfo();
    void WeaponItemsInit();
    void BtnPanleClick();

    const std::vector<GunData>& GunDatas() const { return gunDatas; }
    const std::vector<Ref<WeaponStorItem>>& Cards() const { return weaponStorItems; }

private:
    void Start() override;

    Ref<WeaponStorItem> weaponStorItem;
    Ref<Object> WeaponParent;
    Ref<Object> btnPanle;
    std::vector<GunData> gunDatas;
    std::vector<Ref<WeaponStorItem>> weaponStorItems;
};

}  // namespace qm
