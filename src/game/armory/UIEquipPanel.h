// The equipment tab: six body slots and the player's four property rows on the left, the menu's soldier in the
// middle, turned by a drag, and the bag as a grid on the right. A press on a piece opens its details with three
// actions: strengthen for gold, sell for money, and wear or take off. The details keep the chosen piece and its
// place, never a recycled cell, and let it go whenever the bag is tidied or the tab closes.
#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/armory/EquipDrag.h"
#include "game/armory/WeaponItem.h"
#include "game/framework/UIBase.h"

namespace qm {

class UIEquipPanel : public UIBase, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<UIEquipPanel>& fields);

    /// The piece whose details are open, and where it lay when they opened.
    struct ChosenPiece {
        armory::EquipPlace place;
        EquipData piece;
    };

    void OnEnter() override;
    void OnExit() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    // Listeners.
    void SetEquipmentActive(bool open, std::optional<EquipData> piece, Ref<Object> holder);
    void ShowEquipLightTips(EquipEnum slot, bool shown);
    void FreshPlayerEquipPropInfo();

    // The actions of the details.
    void EquipEquipment();
    void EquipStrength();
    void EquipSell();
    void CloseDetails();

    /// Drops a piece from one place onto another by the rules of the save, and redraws the slots and the bag.
    bool MovePiece(armory::EquipPlace from, armory::EquipPlace to);
    Ref<Image> DragImage() const { return Image_Drag; }

    const std::optional<ChosenPiece>& NowClickEquip() const { return nowClickEquip; }
    const std::vector<Ref<Draggable>>& LeftGridList() const { return leftGridList; }
    Ref<RecyclingList> Grid() const { return _gridView; }
    int SellMoney() const { return _sellMoney; }

private:
    void Start() override;
    void OnDestroy() override;
    bool WantsDrag(const Pointer&) const override { return isDrag; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    void SetUp();
    void SetUpSlots();
    void SetUpGrid();
    void MakePropRows();
    void BindButtons();
    void Listen(bool on);
    Routine RefreshGridSoon();
    Routine ScrollToTopSoon();
    void RedrawSlots();
    void RefreshGrid();
    void FillDetails();
    void MarkChosen();
    /// The chosen piece in the save, if it still lies where it was chosen.
    EquipData* ChosenInSave();
    void TakeOff(const ChosenPiece& chosen);
    void WornSetChanged();

    // Scene-set references.
    Ref<Object> LeftGrid;
    Ref<Object> PropParent;
    Ref<qm::PropItem> propItem;
    Ref<RecyclingList> _gridView;
    std::vector<Asset<Sprite>> LeftDark;
    Ref<Image> Image_Drag;
    Ref<Object> EquipmentPanel;
    Ref<Image> image_Icon;
    Ref<Text> text_Name;
    Ref<Text> text_Level;
    Ref<Object> StarPool;
    Ref<Text> text_PropName;
    Ref<Text> text_PropValue;
    Ref<Text> text_StrengthName;
    Ref<Text> text_StrengthValue;
    Ref<Text> text_Total;
    Ref<Text> text_SellMoney;
    Ref<Text> text_Equip;
    Ref<Object> btn_Close;
    Ref<Object> btn_Equip;
    Ref<Object> btn_Strength;
    Ref<Object> btn_Sell;
    Ref<Object> _strengthEffect;
    Ref<Object> Player;
    Asset<Template> cellItem;

    // Own state.
    std::vector<Ref<Draggable>> leftGridList;
    std::map<EquipEnum, Ref<Object>> lightTipsDic;
    std::vector<Ref<qm::PropItem>> propItems;
    std::optional<ChosenPiece> nowClickEquip;
    int _sellMoney = 0;
    bool isDrag = false;
    Vec2 enterpos{0};
    SaveData* save = nullptr;
    bool isSetUp = false;
};

}  // namespace qm
