// The drag and drop of equipment between the six body slots and the bag's cells. Every slot and every cell has one
// holder, which carries a `Draggable` (the source, holding one item view) and a `Droppable` (the target, with the
// kind of piece it accepts). `EquipGrid` is one recycled cell of the bag's grid. What a drop does to the save is
// `armory::DropPiece`; these components find the two places, and redraw what it changed.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "game/armory/EquipItem.h"
#include "game/armory/EquipRules.h"

namespace qm {

class Droppable;
class UIEquipPanel;

class Draggable : public Component, public DragHandler, public ClickHandler {
public:
    static void Describe(Fields<Draggable>& fields);

    /// Holds the view, or nothing.
    void Init(Ref<EquipItem> view);
    void ResetMyInfo();
    /// Drops what this holder holds onto the target holder, by the rules of the save.
    void CheckAndExecute(Object& target);
    /// Shows again what the save holds at this holder's place.
    void Redraw();
    /// Where this holder's piece lies: a body slot ("Equip") by its kind, a bag cell by its index.
    armory::EquipPlace Place() const;
    /// Marks the holder while the panel's details show its piece.
    void ShowChosen();

    bool isOccupied() const { return _occupied; }
    Ref<EquipItem> EquipItemView() const { return equipItem; }
    EquipEnum myEquipEnum = EquipEnum::None;

private:
    void Awake() override;
    void Start() override;
    void SetOccupied(bool occupied);
    Ref<UIEquipPanel> Panel();
    bool WantsDrag(const Pointer&) const override { return _occupied; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void PaintHeld(Color color);

    Ref<Object> currentOccupiedSpace;
    Ref<Image> dragedImage;
    bool _occupied = false;
    Ref<EquipItem> equipItem;
    Ref<UIEquipPanel> equipPanel;
    Ref<Object> _tips;
    Ref<Object> _chosen;
    Ref<Droppable> _droppable;
    Ref<Image> drag;
    /// What a body slot makes its view from.
    Asset<Template> item;
};

class Droppable : public Component, public DropHandler {
public:
    static void Describe(Fields<Droppable>& fields) { fields.Add("EquipEnum", &Droppable::EquipEnum); }

    /// A drop as if the holder of `view` had been dragged here.
    void SimulationDrag(const EquipItem& view);

    qm::EquipEnum EquipEnum = qm::EquipEnum::None;

private:
    void OnDrop(const Pointer& pointer) override;
};

/// One cell of the bag's grid; the grid shows it at one index after another as it scrolls.
class EquipGrid : public Component {
public:
    static void Describe(Fields<EquipGrid>& fields);

    void Init(Asset<Template> itemTemplate);
    void FreshGrid(int index, int row, int col);

    int Index() const { return _index; }
    int Row() const { return _row; }
    int Col() const { return _col; }

private:
    Ref<Droppable> _droppable;
    Ref<Draggable> holder;
    Asset<Template> equipItem;
    Ref<EquipItem> _equipItem;
    std::optional<EquipData> _equipData;
    int _index = -1;
    int _row = 0;
    int _col = 0;
};

}  // namespace qm
