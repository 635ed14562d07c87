// The armory's list cells: a gun card of the gun panel's grid, which shows one gun of the table and makes an owned
// one the main weapon, and a stat row with a name, an icon, a bar and a value with its bonus.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/data/DataModel.h"
#include "game/data/SaveData.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class WeaponItem : public Component {
public:
    static void Describe(Fields<WeaponItem>& fields);

    /// Also again for another gun when the panel reorders its cards.
    void Init(const GunData& gunData);
    void SetShowState();
    void SetSelectActive(bool active);
    void FreshCardInfo();
    void FreshGunPropInfo();
    void SelectWeapon();
    Routine FreshWeaponIcon();
    /// A new owned gun of level 0; nothing when it is owned.
    void GetGun();
    Vec3 GetCardBGPos() const;
    Vec2 getCardBGSizeDetla() const;
    void ShowLoading();
    void HideLoading();
    /// Unreachable while the template hides the button: the weapon store sells guns.
    void BuyGun();
    void Add3DWeapon();
    /// Shows `sprite` as the gun's icon.
    void SetIcon(Asset<Sprite> sprite);

    bool IsOwned() const;
    const GunData& Data() const { return data; }

    int GunID = 0;
    Ref<Object> btn_Select;
    Ref<Image> image_Select;
    Ref<Image> weaponIcon;
    Ref<Slider> slider_Card;

private:
    void Start() override;
    Ref<Slider> StatBar(int index);

    Ref<Text> text_Name;
    Ref<Text> text_Level;
    Ref<Text> text_Money;
    Ref<Text> text_Cardnum;
    Ref<Object> btn_Buy;
    Ref<Object> Activated;
    Ref<Object> unknowBg;
    Ref<Object> newBg;
    Ref<Object> PropParent;
    Ref<Object> scanLight;
    Ref<Object> loading;
    Ref<Object> Gun3DItemParent;
    GunData data;
    int price = 0;
    int initTime = 0;
    SaveGunData* saveGun = nullptr;
    std::array<Ref<Slider>, 4> statBars;
    Tween loadingSpin;
};

class PropItem : public Component {
public:
    static void Describe(Fields<PropItem>& fields);

    void Init(PlayerPropEnum prop);
    void Init(PropEnum prop);

private:
    void Fill(std::string_view name, const std::string& textId, float base, float bonus, float maximum, Color color);

    Ref<Slider> PercentSlider;
    Ref<Image> PercentFill;
    Ref<Text> text_Name;
    Ref<mTextAdd> mTextAdd_Name;
    Ref<Image> Image_Prop;
    Ref<Text> text_PropValue;
    std::string LastName;
};

}  // namespace qm
