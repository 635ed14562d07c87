/*
 * Carries a piece of equipment from one holder to another by pointer and repaints the holders from
 * the save. A drop reaches the target's Droppable, which passes its own object to the source's
 * Draggable; CheckAndExecute turns both holders into places and hands them to the panel, or
 * without a panel changes the save itself and redraws both. The views follow the save: FreshGrid
 * and Redraw look up the piece at a place, fill the item view, and only then give it to the
 * holder. Panel, slot and cell share nothing but these places and the events broadcast here.
 */
#include "game/armory/EquipDrag.h"

#include "engine/core/Log.h"
#include "game/armory/UIEquipPanel.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(Draggable);
QM_COMPONENT(Droppable);
QM_COMPONENT(EquipGrid);

namespace {

constexpr char kViewName[] = "EquipItem";
constexpr Color kHeldWhileDragged{1, 1, 1, 0.5f};

Ref<EquipItem> MakeView(const Asset<Template>& item, Object& holder) {
    if (!item) return nullptr;
    Object& view = Instantiate(item, {.parent = &holder});
    view.SetName(kViewName);
    return view.Get<EquipItem>();
}

}  // namespace

void Draggable::Describe(Fields<Draggable>& fields) {
    fields.Add("_tips", &Draggable::_tips);
    fields.Add("_chosen", &Draggable::_chosen);
    fields.Add("item", &Draggable::item);
}

void Draggable::Awake() { _droppable = Get<Droppable>(); }

void Draggable::Start() { Panel(); }

// A cell that the grid has just made may hear the pointer before its first frame.
Ref<UIEquipPanel> Draggable::Panel() {
    if (!equipPanel) equipPanel = Owner().GetAbove<UIEquipPanel>();
    return equipPanel;
}

void Draggable::SetOccupied(bool occupied) {
    // The tips object stands in for the piece, so it shows just while the holder is empty.
    _occupied = occupied;
    Show(_tips, !occupied);
}

void Draggable::Init(Ref<EquipItem> view) {
    // A view that has not been given a piece counts as no view, so EquipItem::Init has to run
    // before this.
    if (!view || !view->equipData) {
        ResetMyInfo();
        return;
    }
    equipItem = view;
    currentOccupiedSpace = &view->Owner();
    dragedImage = view->Icon();
    // Needs dragedImage from the line above; it also clears the half transparency that a drag may
    // have left on the icon.
    PaintHeld(kWhite);
    SetOccupied(true);
    myEquipEnum = view->equipData->EquipEnum;
    if (view->Owner().Parent() != Ref<Object>(&Owner())) view->Owner().SetParent(&Owner(), Keep::Local);
    view->Owner().SetLocalPosition(kZero);
}

// Forgets the view but neither hides nor destroys it; hiding is up to the caller, as in Redraw and
// FreshGrid.
void Draggable::ResetMyInfo() {
    currentOccupiedSpace = nullptr;
    dragedImage = nullptr;
    SetOccupied(false);
    equipItem = nullptr;
    myEquipEnum = EquipEnum::None;
}

armory::EquipPlace Draggable::Place() const {
    // The Droppable's kind comes first because myEquipEnum is None while the slot is empty, and an
    // empty slot must still be a valid target. A holder outside any cell gets bag index -1, which
    // DropPiece refuses.
    if (Owner().HasTag("Equip")) return armory::EquipPlace::Worn(_droppable ? _droppable->EquipEnum : myEquipEnum);
    const Ref<EquipGrid> cell = Owner().GetAbove<EquipGrid>();
    return armory::EquipPlace::Bag(cell ? cell->Index() : -1);
}

void Draggable::ShowChosen() {
    const Ref<UIEquipPanel> panel = Panel();
    Show(_chosen, panel && panel->NowClickEquip() && panel->NowClickEquip()->place == Place());
}

void Draggable::Redraw() {
    // A bag cell repaints itself whole, and FreshGrid calls back into this holder's Init or
    // ResetMyInfo and ShowChosen. The rest of this method is for body slots.
    if (const Ref<EquipGrid> cell = Owner().GetAbove<EquipGrid>()) {
        cell->FreshGrid(cell->Index(), cell->Row(), cell->Col());
        return;
    }
    const EquipData* piece = armory::PieceAt(Player(), Place());
    Ref<EquipItem> view = equipItem;
    // ResetMyInfo drops the reference when a slot is emptied, so the view made earlier is looked
    // up by its name before a second one is made.
    if (!view) view = Owner().Find(kViewName) ? Owner().Find(kViewName)->Get<EquipItem>() : nullptr;
    if (!piece) {
        Show(view ? Ref<Object>(&view->Owner()) : nullptr, false);
        ResetMyInfo();
        ShowChosen();
        return;
    }
    if (!view) view = MakeView(item, Owner());
    if (!view) return;
    view->Owner().SetActive(true);
    // Fills the view's equipData, which the holder's own Init on the next line tests and reads the
    // kind from.
    view->Init(*piece, GridEnum::Equip);
    Init(view);
    ShowChosen();
}

void Draggable::CheckAndExecute(Object& target) {
    const Ref<Draggable> other = target.Get<Draggable>();
    if (!_occupied || !other) return;
    Log::Info("拖拽：{} -> {}", Owner().Tag(), target.Tag());
    // With a panel above, the move is left to it, and this method neither plays the sound nor
    // redraws.
    if (const Ref<UIEquipPanel> panel = Panel()) {
        panel->MovePiece(Place(), other->Place());
        return;
    }
    // A refused drop has changed nothing in the save, so it ends without sound or redraw.
    if (!armory::DropPiece(Player(), Place(), other->Place())) return;
    AudioManager::Instance().PlaySound(AudioType::change);
    Redraw();
    other->Redraw();
}

void Draggable::PaintHeld(Color color) {
    if (dragedImage) dragedImage->SetColor(color);
}

void Draggable::OnBeginDrag(const Pointer&) {
    if (!_occupied) return;
    Log::Info("开始拖拽装备");
    EventCenter::Broadcast(EventTypeEnum::ShowEquipLightTips, myEquipEnum, true);
}

void Draggable::OnDrag(const Pointer& pointer) {
    if (!_occupied) return;
    // The first drag event borrows the panel's one drag image, fades the held icon and lifts the
    // image to the front; later events only move it. OnEndDrag gives it back by hiding it and
    // clearing the reference.
    if (!drag) {
        drag = Panel() ? Panel()->DragImage() : nullptr;
        PaintHeld(kHeldWhileDragged);
        if (drag) drag->Owner().BringToFront();
    }
    if (!drag) return;
    drag->Owner().SetActive(true);
    if (dragedImage) drag->SetSprite(dragedImage->GetSprite());
    drag->Owner().SetPosition(Vec3(pointer.position, 0));
}

void Draggable::OnEndDrag(const Pointer&) {
    EventCenter::Broadcast(EventTypeEnum::ShowEquipLightTips, myEquipEnum, false);
    if (drag) drag->Owner().SetActive(false);
    drag = nullptr;
    PaintHeld(kWhite);
}

void Draggable::OnPointerClick(const Pointer&) {
    Log::Info("点击装备");
    if (!equipItem || !equipItem->equipData) return;
    AudioManager::Instance().PlaySound(AudioType::click);
    EventCenter::Broadcast(EventTypeEnum::SetEquipmentActive, true, equipItem->equipData, Ref<Object>(&Owner()));
}

void Droppable::OnDrop(const Pointer& pointer) {
    if (!pointer.dragged) return;
    if (const Ref<Draggable> source = pointer.dragged->Get<Draggable>()) source->CheckAndExecute(Owner());
}

// Relies on the view being a direct child of its holder, which Draggable::Init sees to.
void Droppable::SimulationDrag(const EquipItem& view) {
    const Ref<Object> holder = view.Owner().Parent();
    if (const Ref<Draggable> source = holder ? holder->Get<Draggable>() : nullptr) source->CheckAndExecute(Owner());
}

void EquipGrid::Describe(Fields<EquipGrid>& fields) {
    fields.Add("_droppable", &EquipGrid::_droppable);
    fields.Add("equipItem", &EquipGrid::equipItem);
}

void EquipGrid::Init(Asset<Template> itemTemplate) {
    equipItem = std::move(itemTemplate);
    if (!_droppable) return;
    holder = _droppable->Get<Draggable>();
    if (!_equipItem) _equipItem = MakeView(equipItem, _droppable->Owner());
    // Hidden until FreshGrid finds a piece for the cell.
    Show(_equipItem ? Ref<Object>(&_equipItem->Owner()) : nullptr, false);
    _droppable->EquipEnum = EquipEnum::None;
}

void EquipGrid::FreshGrid(int index, int row, int col) {
    // Stored before anything else, because holder->ShowChosen below asks Place, which reads the
    // index back from this cell.
    _index = index;
    _row = row;
    _col = col;
    // Named by its index, so that a log or a script can tell the recycled cells apart.
    Owner().SetName("Cell" + std::to_string(index));
    // A cell that was not set up beforehand makes its view here from the template in its own
    // field.
    if (!_equipItem) Init(equipItem);
    if (!_droppable || !_equipItem) return;
    const EquipData* piece = armory::PieceAt(Player(), armory::EquipPlace::Bag(index));
    if (!piece) {
        _equipData.reset();
        _equipItem->Owner().SetActive(false);
        _droppable->EquipEnum = EquipEnum::None;
        if (holder) {
            holder->ResetMyInfo();
            holder->ShowChosen();
        }
        return;
    }
    _equipData = *piece;
    _equipItem->Owner().SetActive(true);
    // Must come before holder->Init, which would treat a view without a piece as empty.
    _equipItem->Init(*piece, GridEnum::Grid);
    _droppable->EquipEnum = piece->EquipEnum;
    if (!holder) return;
    holder->Init(_equipItem);
    holder->ShowChosen();
}

}  // namespace qm
