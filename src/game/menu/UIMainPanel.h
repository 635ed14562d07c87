// The frame of the main menu: the top bar with the player's money, gold, level, name, avatar, flag and power, and the
// bottom tab bar. It is an object of the menu scene, not a pushed panel: it opens the first panel after a battle,
// switches the tabs, runs the prompts that open on their own, and flies the battle's stars into its experience pips.
// Other parts reach it through `Instance` for the canvas that coin flies go under and for the money and gold icons.
#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/framework/UIBase.h"

namespace qm {

class Image;
class Text;
class SaveData;
class StarCollectionMove;

class UIMainPanel : public UIBase {
public:
    static void Describe(Fields<UIMainPanel>& fields);

    /// The menu scene's frame; empty in other scenes.
    static inline Ref<UIMainPanel> Instance;

    void OnEnter() override;
    void OnExit() override;

    /// Opens a panel as the current tab; nothing when it already is.
    void OpenPanel(UIPanelType type);
    /// Highlights a tab button; none leaves no tab highlighted.
    void SetBtnClick(Ref<Object> button);
    /// A panel that is no tab's: the soldier steps aside for it.
    void OpenOtherPanel(UIPanelType type);
    /// Back to the home tab, as its tab button does: for a lobby's back button.
    void OpenHome();
    /// What a lobby's back button does: the home tab in its place, or, with no frame, the lobby popped.
    static void BackHome(UIBase& lobby);

    void FreshMoneyText(int which);
    void FreshLevel();
    void FreshName();
    void FreshPlayerPower();
    void SetAvatar(int id);
    void SetFlag(int id);

    void ShowRate();
    void ShowFreeWeapon();

    /// Colours the pips and starts the routine that opens owed gifts and flies the battle's stars.
    void FreshExp();
    void StarCollectCallBack(bool isOnDestroy);
    void PlayerExpAddByRankMatch();
    /// One point of a star that did not land before its scene ended.
    static void LandStarInSave();

    /// What a coin fly pulses as it arrives.
    Ref<Object> MoneyCounter() const;
    Ref<Object> GoldCounter() const;

    Ref<Object> EffectCanvasTransform;
    Ref<Object> image_Money;
    Ref<Object> image_Gold;
    Ref<Object> ExpParent;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void Listen(bool on);
    void BindTab(const Ref<Object>& button, UIPanelType type, bool light);
    void BindPush(const Ref<Object>& button, UIPanelType type, const std::function<void()>& before = nullptr);
    void OpenFirstPanel();
    void CheckStageOpen();
    void LuckyWheelRule();
    void ClearBusyFlags();
    void Unselect(Object& button) const;
    void PaintPips();
    void LightPip(int pip);
    void OpenNewWeaponCard();
    void LevelGained();
    Routine CheckStarAdd();
    Routine ShowStartMask();
    Routine ShowRatePanel();
    Routine ShowFreeWeaponPanel();

    Ref<Text> text_Money;
    Ref<Text> text_Gold;
    Ref<Text> text_Name;
    Ref<Text> text_Level;
    Ref<Text> text_Rank;
    Ref<Image> image_Flag;
    Ref<Image> image_Avatar;
    Ref<Object> btn_Edit;
    Ref<Object> btn_Avatar;
    Ref<Object> btn_Setting;
    Ref<Object> btn_Rank;
    Ref<Object> btn_Stage;
    Ref<Object> btn_Weapon;
    Ref<Object> btn_Match;
    Ref<Object> btn_Skill;
    Ref<Object> btn_Equip;
    Ref<Object> btn_Shop;
    Ref<StarCollectionMove> _starCollectionMove;
    Color unSelectColor{1, 1, 1, 0.4f};
    Color pipOnColor = kWhite;
    Color pipOffColor = kBlack;

    std::vector<Ref<Image>> list_ExpImage;
    UIPanelType NowPanelType = UIPanelType::UIMainPanel;
    Ref<Object> NowSelectBtn;
    Asset<Sprite> sprite_Select;
    SaveData* save = nullptr;
    std::map<int, Asset<Sprite>> AvatarDic;
    std::map<int, Asset<Sprite>> FlagDic;
    bool listening = false;
};

}  // namespace qm
