// The home tab: the current zombie stage with its stars and the button that starts it, the entries to the lobbies,
// the training course and the side offers, the player's four stats, and the main and second gun with their heat,
// either of which the player swaps from a choice list. A drag over the soldier turns him.
#pragma once

#include <array>
#include <map>

#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "game/data/ArmoryData.h"
#include "game/framework/UIBase.h"

namespace qm {

class Image;
class Text;
class SaveData;
class SelectWeaponItem;

class UIMainContentPanel : public UIBase, public DragHandler {
public:
    static void Describe(Fields<UIMainContentPanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    void FreshWeaponsShow();
    void ShowSelectWeaponInfo(int slot);
    void SetSelectWeaponPanelActive(bool open, int slot);
    void FreshWeaponInfo();
    void FreshStageBtnInfo();
    void FreshRedDotsState();
    void ShowStartBtnMask();
    /// The quick rank match.
    void GameStart();
    void BossBtnClick();
    /// Into the training course, as a special-defence battle on the course's scene.
    void TrainingBtnClick();
    void Setting();

    /// The gun that a slot drew last.
    int ShownWeaponId(int slot) const { return slot == 0 ? mainweaponId : subweaponId; }

    bool WantsDrag(const Pointer& pointer) const override;
    void OnDrag(const Pointer& pointer) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BindButtons();
    void BindLobbies();
    void BindWeaponSlots();
    void Listen(bool on);
    void MakePropRows();
    void FreshPropRows();
    void SetPropInfo(Object& row, int index) const;
    void HideFirstChargeBtn();
    void HideSignInBtn();
    void HideMatchLockObj();
    void FreshMainWeapons() { FreshWeaponsShow(); }
    void CloseSelectWeapon(bool open, int slot) { SetSelectWeaponPanelActive(open, slot); }
    void OpenLobby(UIPanelType type, GameEnum mode) const;
    Routine Refresh();

    Ref<Object> btn_Start;
    Ref<Object> btn_Battle;
    Ref<Object> btn_Charge;
    Ref<Object> btn_SignIn;
    Ref<Object> btn_Rotate;
    Ref<Object> btn_Rank;
    Ref<Object> btn_Task;
    Ref<Object> btn_Permit;
    Ref<Object> btn_Stage;
    Ref<Object> btn_Match;
    Ref<Object> btn_GoldTask;
    Ref<Object> btn_Shine;
    Ref<Object> btn_Boss;
    Ref<Object> btn_Training;
    std::array<Ref<Object>, 2> weaponButtons;
    std::array<Ref<Text>, 2> weaponNames;
    std::array<Ref<Image>, 2> weaponImages;
    std::array<Ref<Image>, 2> arrows;
    std::array<Ref<Text>, 2> hotAttack;
    Ref<Object> InfoItem;
    Ref<Object> InfoParent;
    std::vector<Ref<Object>> propItems;
    Ref<Object> SelectWeaponPanel;
    Ref<Object> SelectWeaponContent;
    Asset<Template> SelectWeaponItemTemplate;
    Ref<Object> btn_CloseSelectWeaponPanel;
    Ref<Object> _stageStarParent;
    std::vector<Ref<Object>> _stageStarList;
    Ref<Text> _stageText;
    Ref<Image> _stageBGImg;
    Ref<Object> _SignInRedDot;
    Ref<Object> _RotateRedDot;
    Ref<Object> weaponStore_redDot;
    Ref<Object> _matchLockObj;
    Ref<Object> _startMask;
    Ref<Object> Player;
    Color coldColor{0.37f, 0.86f, 0.48f, 1};
    Color hotColor{1, 0.3f, 0.3f, 1};
    std::vector<Color> propColors;

    std::map<int, Ref<SelectWeaponItem>> selectWeaponItemDic;
    bool IsMain = true;
    int mainweaponId = 0;
    int subweaponId = 0;
    SaveData* save = nullptr;
    bool started = false;
};

}  // namespace qm
