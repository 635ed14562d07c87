// The base of every panel, and the ids by which panels are pushed. A panel's template is
// "Prefabs/UI/Panel/<id>", and its instance bears the id's name.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

enum class UIPanelType {
    UIMainPanel,
    UIEquipPanel,
    UIFightPanel,
    UILoadingPanel,
    UIMainContentPanel,
    UIShopPanel,
    UISkillPanel,
    UIWeaponPanel,
    UIWeaponStore,
    UIAvatarPanel,
    UISettingPanel,
    UIRankPanel,
    UIOpenBoxPanel,
    UIPurchasePanel,
    UIGetRewardPanel,
    UIReadyPanel,
    UICompletePanel,
    UILevelRewardPanel,
    UIFirstChargePanel,
    UISignInPanel,
    UIRotatePanel,
    UIRotateMiniPanel,
    UIRatePanel,
    TipsPanel,
    PowerTipsPanel,
    FightTipsPanel,
    UIStagePanel,
    UIMatchPanel,
    UIMissionPanel,
    UIChallengePanel,
    UILevelPermitPanel,
    UIWeaponRewardPanel,
    UIMutilInfoPanel,
    PINGPanel,
    LightTipsPanel,
    UIQuitTipsPanel,
    UIChickenPanel,
    UIJuHuaPanel,
};

/// `UIManager` calls the four steps; a panel overrides those it needs.
class UIBase : public Component {
public:
    /// Pushed, or shown as a tip.
    virtual void OnEnter() {}
    /// Another panel was pushed over it.
    virtual void OnPause() {}
    /// The panel above it was popped.
    virtual void OnResume() {}
    /// Popped.
    virtual void OnExit() {}
    /// Pops this panel if it is on top.
    virtual void ClosePanel();
    virtual void ResetData(int /*count*/) {}

    /// Pops a background in: its height grows to `value` over `seconds`, whatever the time scale.
    void SetBgEffect(Ref<Object> object, float value, float seconds, bool replay);

    /// The start scale of a background that pops in.
    static constexpr Vec3 YZero{1, 0, 1};
    /// Where a hidden panel waits.
    static constexpr Vec3 DontShowPos{-2800, 0, 0};

protected:
    /// Back in place, opaque and answering the pointer.
    void ShowInPlace();
    /// Out of view and transparent, but active.
    void HideAway();
};

}  // namespace qm
