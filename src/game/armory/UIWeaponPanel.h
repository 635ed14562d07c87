// The weapons tab: a grid with a card for every gun, owned guns first, and the main weapon's name, level, stars,
// stats, 3D preview and upgrade. Choosing a card makes its gun the main weapon, and the panel follows the main
// weapon wherever it is changed. It hosts the tattoo page, where the player puts a tattoo on the main weapon and
// moves it, and it keeps one preview per gun that it has shown, whose snapshots become the guns' icons.
#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/PaintItem.h"
#include "game/armory/Weapon3DItem.h"
#include "game/armory/WeaponItem.h"
#include "game/data/MediumManager.h"
#include "game/framework/UIBase.h"

namespace qm {

class UIWeaponPanel : public UIBase, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<UIWeaponPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    void SelectGun();
    void WeaponUpgradeBtnClick();
    void FreshGunDatas();
    void WeaponItemsInit();
    void FreshWeaponItemList();
    void FreshMainWeaponPropItems();
    Routine MoveToSelectGunPosY(int i);
    Routine ResetContentPos();

    // Previews and icons.
    void Show3DWeapon(int gunID);
    Routine SetOpenObjDelay(Ref<Object> tf, float time, std::string name);
    void SaveWeaponIcon(const std::string& name);
    void FreshWeaponIcon();
    void OpenWeaponLight();
    void ClearOtherWeaponTatto(int gunID);
    /// Snapshots, one after the other, every gun that has no icon in the data folder yet, so that each card, reward
    /// and store cell has its own picture from the first opening on.
    Routine MakeMissingIcons();

    // Weapon parts.
    void FreshImage(int click);
    void SetEquipImageActive(int id, bool isOpen);
    void FreshEquipBtnLight();
    void SetWeaponEquipPageActice(bool isOpen);
    void AddWeaponGrid();
    void SellWeaponEquip();
    void EquipWeaponEquip();
    void FreshWeqSellMoney();

    // Tattoos.
    void SetPaintPage(bool state);
    void FreshNowShowPaint();
    void SetSelectObjTexture(std::string name, int id);
    void SetSliderValueX(float value);
    void SetSliderValueY(float value);

    const std::vector<GunData>& GunDatas() const { return gunDatas; }
    const std::vector<Ref<WeaponItem>>& WeaponItems() const { return weaponItems; }
    Ref<Weapon3DItem> ShownPreview() const { return Last_ShowWeapon; }
    Ref<Weapon3DItem> PreviewOf(const std::string& gunName) const;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsDrag(const Pointer&) const override { return isDrag; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    void BindControls();
    void BindPartControls();
    /// The chosen part, if the bag still holds it where it was chosen.
    std::optional<MediumManager::ChosenWeaponEquip> ChosenPart() const;
    /// The part views in view: each shows the mark if its place is the chosen one.
    void FreshPartMarks();
    void MakeCards();
    void MakeStatRows();
    void SetUpPaintList();
    void Listen(bool on);
    void GrantRandomGun();
    Weapon3DItem& TakePreview(const std::string& gunName);
    Object& MakePreview(const std::string& gunName);
    Ref<WeaponItem> CardOf(int gunID) const;
    void FollowTattoo(bool jump);
    void ShowGunTattoo();
    void RefreshUpgradePrice();
    bool RefuseUpgrade(const SaveGunData& gun) const;
    SaveGunData* ShownGun();

    Ref<Object> btn_Upgrade;
    Ref<Object> btn_Painting;
    Ref<Object> btn_ClosePaint;
    Ref<Text> text_Level;
    Ref<Text> text_Name;
    Ref<Text> text_Money;
    Ref<Object> StarPool;
    Ref<qm::PropItem> propItemTemplate;
    Ref<Object> PropItemPool;
    Ref<Object> PaintingPage;
    Ref<Slider> XSlider;
    Ref<Slider> YSlider;
    Ref<RecyclingList> paintListView;
    Ref<Object> WeaponParent;
    Ref<WeaponItem> weaponItem;
    /// Where the previews stand: made outside the canvas, far below the menu's world.
    Asset<Template> previewStage;
    Ref<Object> Weapon3DParent;
    Ref<RawImage> Weapon3DImage;
    Ref<Object> _weaponGradeUPEffect;
    std::vector<Ref<Object>> EquipButtons;
    std::vector<Ref<Image>> EquipImages;
    Ref<Object> WeaponEquipPage;
    Ref<RecyclingList> _weaponEquipLoopGirdView;
    Ref<Text> text_SellWeq;
    Ref<Object> btn_Sell;
    Ref<Object> btn_Equip;
    Ref<Object> btn_CloseWeq;
    int ClickIndex = 0;
    bool isGridViewFirstOpen = true;
    int _sellMoney = 0;

    std::vector<GunData> gunDatas;
    std::vector<Ref<WeaponItem>> weaponItems;
    std::vector<Ref<qm::PropItem>> propItems;
    std::map<std::string, Ref<Weapon3DItem>> Weapon3DDic;
    Ref<Weapon3DItem> Last_ShowWeapon;
    Ref<Weapon3DItem> Other_ClearWeapon;
    Ref<Object> _weapon3dLight;
    Ref<WeaponItem> _selectWeaponItem;
    int GunID = 0;
    bool isDrag = false;
    Vec2 enterpos{0};
    bool shown = false;
    bool started = false;
    RoutineHandle backlog;
    /// The gun that the backlog is photographing, if any.
    Ref<Object> backlogPreview;
};

}  // namespace qm
