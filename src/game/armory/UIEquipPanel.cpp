/*
 * Edits the player's worn and stored equipment directly in the save and redraws the tab from
 * there. SetEquipmentActive keeps a copy of the chosen piece with its place, and the three actions
 * go through ChosenInSave, which checks that copy against the save before anything changes. After
 * a change the slots or the grid are redrawn, and a change to worn gear is also broadcast, which
 * brings the property rows up to date through this panel's own listener. SetUp has to come before
 * all of this and runs once, from OnEnter or Start, whichever is first.
 */
#include "game/armory/UIEquipPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(UIEquipPanel);

namespace {

constexpr float kRefreshDelay = 0.01f;
// Longer than kRefreshDelay, so that the list has its new cell count before it is scrolled to the
// top.
constexpr float kScrollDelay = 0.02f;
// Negative, so the turn runs against the drag: 100 pixels to the right send -50.
constexpr float kTurnPerPixel = -0.5f;
constexpr float kLeastStrengthen = 1;
constexpr float kMostStrengthen = 20;

using ActiveListener = CallBack<bool, std::optional<EquipData>, Ref<Object>>;

// Entries are optional because an emptied place stays in the list as a gap; an index therefore
// keeps naming the same place.
std::vector<std::optional<EquipData>>& Bag() { return Made(qm::Player().PlayerSpaceEquipList); }

}  // namespace

void UIEquipPanel::Describe(Fields<UIEquipPanel>& fields) {
    fields.Add("LeftGrid", &UIEquipPanel::LeftGrid);
    fields.Add("PropParent", &UIEquipPanel::PropParent);
    fields.Add("PropItem", &UIEquipPanel::propItem);
    fields.Add("_gridView", &UIEquipPanel::_gridView);
    fields.Add("LeftDark", &UIEquipPanel::LeftDark);
    fields.Add("Image_Drag", &UIEquipPanel::Image_Drag);
    fields.Add("EquipmentPanel", &UIEquipPanel::EquipmentPanel);
    fields.Add("image_Icon", &UIEquipPanel::image_Icon);
    fields.Add("text_Name", &UIEquipPanel::text_Name);
    fields.Add("text_Level", &UIEquipPanel::text_Level);
    fields.Add("StarPool", &UIEquipPanel::StarPool);
    fields.Add("text_PropName", &UIEquipPanel::text_PropName);
    fields.Add("text_PropValue", &UIEquipPanel::text_PropValue);
    fields.Add("text_StrengthName", &UIEquipPanel::text_StrengthName);
    fields.Add("text_StrengthValue", &UIEquipPanel::text_StrengthValue);
    fields.Add("text_Total", &UIEquipPanel::text_Total);
    fields.Add("text_SellMoney", &UIEquipPanel::text_SellMoney);
    fields.Add("text_Equip", &UIEquipPanel::text_Equip);
    fields.Add("btn_Close", &UIEquipPanel::btn_Close);
    fields.Add("btn_Equip", &UIEquipPanel::btn_Equip);
    fields.Add("btn_Strength", &UIEquipPanel::btn_Strength);
    fields.Add("btn_Sell", &UIEquipPanel::btn_Sell);
    fields.Add("_strengthEffect", &UIEquipPanel::_strengthEffect);
    fields.Add("Player", &UIEquipPanel::Player);
    fields.Add("cellItem", &UIEquipPanel::cellItem);
}

// The first entry comes before the first frame, so it sets the panel up itself.
void UIEquipPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    if (Rect* rect = Owner().Get<Rect>().Get()) rect->SetAnchoredPosition(Vec2(0));
    save = &SaveData::Instance();
    if (!isSetUp) SetUp();
    // SetUp sized the grid before this tidies the bag, and later entries skip SetUp, so
    // RefreshGridSoon counts the cells again.
    MediumManager::Instance().FreshPlayerSpaceEquipList();
    // The bag was tidied, so a place chosen before means nothing now.
    CloseDetails();
    RedrawSlots();
    StartRoutine(RefreshGridSoon());
    StartRoutine(ScrollToTopSoon());
    // Needs the rows from MakePropRows, so it has to follow SetUp.
    FreshPlayerEquipPropInfo();
}

void UIEquipPanel::OnExit() {
    CloseDetails();
    // The release may never reach a closed tab; a drag left on would go on turning the soldier at
    // the next entry.
    isDrag = false;
    // The tween has no length; it is there for its completion, which does the hiding.
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UIEquipPanel::Start() {
    // Covers a panel that starts without having been entered. The flag keeps the listeners and
    // buttons from being registered twice.
    if (!isSetUp) SetUp();
}

void UIEquipPanel::OnDestroy() {
    // Only a panel that was set up has listeners to take away.
    if (isSetUp) Listen(false);
}

void UIEquipPanel::SetUp() {
    isSetUp = true;
    SetUpSlots();
    SetUpGrid();
    MakePropRows();
    Listen(true);
    BindButtons();
    Show(EquipmentPanel, false);
    if (Image_Drag) Image_Drag->Owner().SetActive(false);
}

void UIEquipPanel::SetUpSlots() {
    if (!LeftGrid) return;
    for (int i = 0; i < LeftGrid->ChildCount(); ++i) {
        Object& holder = LeftGrid->Child(i);
        const Ref<Draggable> slot = holder.Get<Draggable>();
        const Ref<Droppable> target = holder.Get<Droppable>();
        // A child needs both components to count as a slot: one gives the piece's place, the other
        // the kind of equipment that fits. Other children are left out of leftGridList.
        if (!slot || !target) continue;
        leftGridList.push_back(slot);
        const Ref<Object> tips = holder.FindBelow("TipsImage");
        // LeftDark is matched by child position, skipped children included: child 2 takes
        // LeftDark[2] even when child 1 is no slot.
        if (const Ref<Image> dim = tips ? tips->Get<Image>() : nullptr; dim && static_cast<size_t>(i) < LeftDark.size())
            dim->SetSprite(LeftDark[static_cast<size_t>(i)]);
        if (const Ref<Object> light = holder.FindBelow("LightTips")) {
            light->SetActive(false);
            // Keyed by kind, so there is one light for each kind of equipment; a second slot of
            // the same kind would take over the entry.
            lightTipsDic[target->EquipEnum] = light;
        }
    }
}

void UIEquipPanel::SetUpGrid() {
    if (!_gridView) return;
    // The list works in flat indexes, and the cell also gets its row and column. If a row held 5
    // cells, index 7 would be row 1, column 2.
    _gridView->Show<EquipGrid>(this, armory::BagCellCount(static_cast<int>(Bag().size())),
                               [](EquipGrid& cell, int index) {
                                   cell.FreshGrid(index, index / armory::kBagColumns, index % armory::kBagColumns);
                               });
}

void UIEquipPanel::MakePropRows() {
    if (!propItem || !PropParent) return;
    // The scene's own row serves both as the first row and as the pattern for three copies. That
    // makes four, to match the four properties in FreshPlayerEquipPropInfo; a fifth property needs
    // a change in both places.
    propItems.push_back(propItem);
    for (int i = 1; i < 4; ++i)
        propItems.push_back(Duplicate(propItem->Owner(), {.parent = PropParent}).Get<qm::PropItem>());
}

void UIEquipPanel::BindButtons() {
    OnClick(btn_Close, *this, [this] {
        AudioManager::Instance().PlaySound(AudioType::click);
        CloseDetails();
    });
    OnClick(btn_Equip, *this, [this] { EquipEquipment(); });
    OnClick(btn_Strength, *this, [this] { EquipStrength(); });
    OnClick(btn_Sell, *this, [this] { EquipSell(); });
}

void UIEquipPanel::Listen(bool on) {
    // The qm:: is needed because the member of the same name hides the free function. Adding and
    // removing share these lines, so a listener added here is also removed in OnDestroy.
    qm::Listen(on, EventTypeEnum::SetEquipmentActive, ActiveListener::Of<&UIEquipPanel::SetEquipmentActive>(*this));
    qm::Listen(on, EventTypeEnum::ShowEquipLightTips,
               CallBack<EquipEnum, bool>::Of<&UIEquipPanel::ShowEquipLightTips>(*this));
    qm::Listen(on, EventTypeEnum::FreshPlayerEquipPropInfo,
               CallBack<>::Of<&UIEquipPanel::FreshPlayerEquipPropInfo>(*this));
}

Routine UIEquipPanel::RefreshGridSoon() {
    co_await Seconds(kRefreshDelay);
    RefreshGrid();
}

Routine UIEquipPanel::ScrollToTopSoon() {
    co_await Seconds(kScrollDelay);
    if (_gridView) _gridView->ScrollTo(0);
}

void UIEquipPanel::RedrawSlots() {
    for (const Ref<Draggable>& slot : leftGridList) slot->Redraw();
}

void UIEquipPanel::RefreshGrid() {
    if (_gridView) _gridView->SetCount(armory::BagCellCount(static_cast<int>(Bag().size())));
}

void UIEquipPanel::FreshPlayerEquipPropInfo() {
    // The order here decides which row shows which property. The loop stops at the shorter of the
    // two lists, so missing rows do no harm.
    const PlayerPropEnum rows[] = {PlayerPropEnum::DEFENSE, PlayerPropEnum::HEALTH, PlayerPropEnum::AGILE,
                                   PlayerPropEnum::DAMAGE};
    for (size_t i = 0; i < propItems.size() && i < std::size(rows); ++i) propItems[i]->Init(rows[i]);
}

void UIEquipPanel::ShowEquipLightTips(EquipEnum slot, bool shown) {
    // Hiding ignores the slot and puts out every light, so the caller need not remember which one
    // was lit.
    if (!shown) {
        for (const auto& [kind, light] : lightTipsDic) Show(light, false);
        return;
    }
    if (const auto light = lightTipsDic.find(slot); light != lightTipsDic.end()) Show(light->second, true);
}

void UIEquipPanel::SetEquipmentActive(bool open, std::optional<EquipData> piece, Ref<Object> holder) {
    // Closing ignores the other two arguments.
    if (!open) {
        CloseDetails();
        return;
    }
    const Ref<Draggable> source = holder ? holder->Get<Draggable>() : nullptr;
    if (!piece || !source) return;
    // Stored before the check because ChosenInSave reads nowClickEquip. The choice is dropped
    // again when the save holds another piece, or none, at that place.
    nowClickEquip = ChosenPiece{.place = source->Place(), .piece = *piece};
    if (!ChosenInSave()) {
        nowClickEquip.reset();
        return;
    }
    Show(EquipmentPanel, true);
    FillDetails();
    MarkChosen();
}

void UIEquipPanel::CloseDetails() {
    // The choice goes first, so that MarkChosen updates the marks with nothing chosen.
    nowClickEquip.reset();
    Show(EquipmentPanel, false);
    MarkChosen();
}

void UIEquipPanel::MarkChosen() {
    for (const Ref<Draggable>& slot : leftGridList) slot->ShowChosen();
    if (!_gridView) return;
    // Goes through the cells that the list holds at present, not the whole bag; cells without a
    // draggable holder are passed over.
    for (const Ref<Object>& cell : _gridView->Items())
        if (const Ref<Object> holder = cell->FindBelow("Holder"))
            if (const Ref<Draggable> source = holder->Get<Draggable>()) source->ShowChosen();
}

// Null when nothing is chosen, when the place is empty or when another piece lies there. The
// pointer leads into the save itself, so EquipStrength can write through it; don't hold it across
// anything that adds or removes bag entries.
EquipData* UIEquipPanel::ChosenInSave() {
    if (!nowClickEquip) return nullptr;
    EquipData* there = armory::PieceAt(qm::Player(), nowClickEquip->place);
    return there && armory::SamePiece(*there, nowClickEquip->piece) ? there : nullptr;
}

// Reads the copy in nowClickEquip, not the save. Whoever changes the piece must update the copy
// first, or the old numbers are shown.
void UIEquipPanel::FillDetails() {
    if (!nowClickEquip) return;
    const MediumManager& hub = MediumManager::Instance();
    const EquipData& piece = nowClickEquip->piece;
    if (image_Icon) image_Icon->SetSprite(hub.GetUISprite(SpriteAtlasEnum::EquipIconAtlas, piece.Name));
    SetText(text_Name, hub.GetLocalText(armory::SlotNameTextId(piece.EquipEnum)));
    SetText(text_Level, "LV" + std::to_string(piece.Level));
    // A piece with 3 stars shows children 0, 1 and 2 and hides the others.
    if (StarPool)
        for (int k = 0; k < StarPool->ChildCount(); ++k) StarPool->Child(k).SetActive(k < piece.Star);
    const std::string stat = hub.GetLocalText(armory::SlotStatTextId(piece.EquipEnum));
    const armory::StatNumbers numbers = armory::StatNumbersOf(piece);
    SetText(text_PropName, stat + ":");
    SetText(text_StrengthName, stat + "+:");
    SetText(text_PropValue, numbers.base);
    SetText(text_StrengthValue, numbers.bonus);
    SetText(text_Total, numbers.total);
    SetText(text_SellMoney, std::to_string(armory::SalePrice(piece)));
    SetText(text_Equip, nowClickEquip->place.worn ? "REMOVE" : hub.GetLocalText("1052"));
}

// DropPiece decides whether the move is allowed; when it refuses, nothing is redrawn and the
// details stay open. On success CloseDetails clears nowClickEquip, so callers must pass places
// from a copy of their own.
bool UIEquipPanel::MovePiece(armory::EquipPlace from, armory::EquipPlace to) {
    if (!armory::DropPiece(qm::Player(), from, to)) return false;
    AudioManager::Instance().PlaySound(AudioType::change);
    if (from.worn || to.worn) WornSetChanged();
    // What the details showed may lie elsewhere now.
    CloseDetails();
    RedrawSlots();
    if (_gridView) _gridView->Refresh();
    return true;
}

void UIEquipPanel::WornSetChanged() {
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
    // This panel listens to the event too, and fills its property rows in answer.
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerEquipPropInfo);
}

void UIEquipPanel::EquipEquipment() {
    if (!ChosenInSave()) {
        CloseDetails();
        return;
    }
    // A copy, because MovePiece clears nowClickEquip while TakeOff still uses the place.
    const ChosenPiece chosen = *nowClickEquip;
    if (chosen.place.worn) {
        TakeOff(chosen);
        return;
    }
    AudioManager::Instance().PlaySound(AudioType::equip);
    for (const Ref<Draggable>& slot : leftGridList) {
        const Ref<Droppable> target = slot->Get<Droppable>();
        // The first slot of the piece's kind takes it; slots of other kinds are passed over.
        if (!target || target->EquipEnum != chosen.piece.EquipEnum) continue;
        MovePiece(chosen.place, slot->Place());
        return;
    }
}

// Into the bag's first empty entry, or just past its end, where the grid grows by a row if it must.
void UIEquipPanel::TakeOff(const ChosenPiece& chosen) {
    const int index = armory::TakeOffIndex(Bag());
    // Worked out before the move, which may itself lengthen the bag. In a full bag of 12 the index
    // is 12, so the piece is appended.
    const bool appended = static_cast<size_t>(index) >= Bag().size();
    MovePiece(chosen.place, armory::EquipPlace::Bag(index));
    // A filled gap leaves the cell count alone, and MovePiece has already refreshed the grid. Only
    // an appended piece needs a recount, and then a jump to bring it into view.
    if (!appended || !_gridView) return;
    RefreshGrid();
    _gridView->JumpTo(index);
}

void UIEquipPanel::EquipStrength() {
    EquipData* piece = ChosenInSave();
    if (!piece) {
        CloseDetails();
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    // The gold is taken before the piece is touched, so a refused payment leaves the level and the
    // bonus as they were.
    if (!GameManager::Instance().ChangePlayerGold(-armory::kStrengthenGold, 0, btn_Strength)) {
        audio.PlaySound(AudioType::wrong);
        return;
    }
    audio.PlaySound(AudioType::gradeup);
    if (_strengthEffect) {
        // Off and on again, so that the effect starts anew even if it is still showing from the
        // last press.
        _strengthEffect->SetActive(false);
        _strengthEffect->SetActive(true);
    }
    piece->Level += 1;
    // A new roll, not added to the last, so that strengthening may also lower it.
    piece->Strengthen = Random.Range(kLeastStrengthen, kMostStrengthen);
    // Brings the copy level with the save, for FillDetails below and for the ChosenInSave check at
    // the next press.
    nowClickEquip->piece = *piece;
    if (nowClickEquip->place.worn) {
        RedrawSlots();
        WornSetChanged();
    } else if (_gridView) {
        _gridView->Refresh();
    }
    FillDetails();
}

void UIEquipPanel::EquipSell() {
    if (!ChosenInSave()) {
        CloseDetails();
        return;
    }
    // Copied while the piece still exists; the price and the place are needed around its removal.
    const ChosenPiece chosen = *nowClickEquip;
    _sellMoney = armory::SalePrice(chosen.piece);
    AudioManager::Instance().PlaySound(AudioType::money);
    GameManager::Instance().ChangePlayerMoney(_sellMoney, armory::SaleCoins(_sellMoney));
    armory::RemovePiece(qm::Player(), chosen.place);
    // A worn piece changes the slots and the player's properties, a stored one only the grid.
    if (chosen.place.worn) {
        RedrawSlots();
        WornSetChanged();
    } else if (_gridView) {
        _gridView->Refresh();
    }
    CloseDetails();
}

void UIEquipPanel::OnPointerDown(const Pointer& pointer) {
    // Only a press on the soldier's own area begins a turn; WantsDrag then answers with isDrag.
    if (!Player || pointer.hit != Player) return;
    isDrag = true;
    enterpos = pointer.position;
}

void UIEquipPanel::OnPointerUp(const Pointer&) { isDrag = false; }

void UIEquipPanel::OnDrag(const Pointer& pointer) {
    if (!isDrag) return;
    EventCenter::Broadcast(EventTypeEnum::PlayerRotate, Vec3(0, (pointer.position.x - enterpos.x) * kTurnPerPixel, 0));
    // The start point moves along, so each event sends only the latest step. Going from x 100 to
    // 110 and then to 130 sends -5 and then -10.
    enterpos = pointer.position;
}

}  // namespace qm
