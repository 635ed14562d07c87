// One gun, granted or offered. Granting gives the gun, or one more card of it when it is owned, and shows its name,
// picture and four stat bars. The offer shows a gun that a rewarded video pays for; nothing is granted before it pays.
// The gun is the hub's store selection, the mode its free-gun flag.
#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/framework/UIBase.h"
#include "game/menu/GunShowcase.h"

namespace qm {

class UIWeaponRewardPanel : public UIBase {
public:
    static void Describe(Fields<UIWeaponRewardPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    void ShowFreeWeapon();
    void GetWeapon();
    void ReceivedFreeWeapon();

private:
    void Awake() override;
    void Start() override;
    void ShowGun();

    Ref<Object> btn_Back;
    Ref<Object> btn_Close;
    Ref<Object> btn_Receive;
    Ref<Object> btn_ShowAD;
    Ref<Object> _cardPanel;
    Ref<Text> _weaponName;
    Ref<Object> _propItemParent;
    Ref<Text> _tipsText;
    Ref<Object> _weaponImg;
    Ref<Text> _titleText;
    Ref<RawImage> _weaponView;
    std::optional<GunData> _newGunData;
    std::vector<Ref<NewPropItem>> propItemList;
    GunShowcase showcase{nullptr, nullptr};
};

}  // namespace qm
