// The gun panel's weapon parts: the main weapon's four slots and the part bag page, where a part is fitted or sold.
#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/armory/EquipItem.h"
#include "game/armory/EquipRules.h"
#include "game/armory/UIWeaponPanel.h"
#include "game/armory/WeaponEquipItem.h"
#include "game/data/GameManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"

namespace qm {

namespace {

// One leg of the glow's fade: it dims from full alpha to kGlowLow in this time and, as the loop is
// a yoyo, takes as long to come back, so a whole pulse lasts two seconds.
constexpr float kGlowSeconds = 1;
constexpr float kGlowLow = 0.2f;

// The bag is edited in place. Selling or fitting a part leaves an empty optional where it lay
// instead of erasing the entry, so the indices of the other parts, and a choice stored by index,
// stay good. PlayerData must be present before this is called.
std::vector<std::optional<WeaponEquipData>>& Bag() {
    return Made(SaveData::Instance().PlayerData.value().PlayerSpaceWeaponEquipList);
}

// Tells whether a place in the bag still holds the part that was chosen there. Name and star are
// not compared, so two parts that agree in these three values count as the same one.
bool SamePart(const WeaponEquipData& a, const WeaponEquipData& b) {
    return a.ID == b.ID && a.RadioValue == b.RadioValue && a.WeaponEquipEnum == b.WeaponEquipEnum;
}

// The stat text is a sibling of the icon: up to the icon's frame, then down to its child "Stat".
// Null if a step is missing, so callers test the result.
Ref<Text> StatTextOf(const Ref<Image>& image) {
    const Ref<Object> frame = image ? image->Owner().Parent() : nullptr;
    const Ref<Object> stat = frame ? frame->Find("Stat") : nullptr;
    return stat ? stat->Get<Text>() : nullptr;
}

}  // namespace

void UIWeaponPanel::BindPartControls() {
    for (int k = 0; k < static_cast<int>(EquipButtons.size()); ++k) {
        if (!EquipButtons[k]) continue;
        // ClickIndex is set before the page opens and has to survive until it closes, since
        // EquipWeaponEquip reads it to know which slot gets the part.
        UIEventListener::GET(*EquipButtons[k]).OnClick.Add(this, [this, k](Object&) {
            ClickIndex = k;
            SetWeaponEquipPageActice(true);
        });
    }
    if (btn_Sell) UIEventListener::GET(*btn_Sell).OnClick.Add(this, [this](Object&) { SellWeaponEquip(); });
    if (btn_Equip) UIEventListener::GET(*btn_Equip).OnClick.Add(this, [this](Object&) { EquipWeaponEquip(); });
    if (btn_CloseWeq)
        UIEventListener::GET(*btn_CloseWeq).OnClick.Add(this, [this](Object&) { SetWeaponEquipPageActice(false); });
}

// Redraws one slot from the save data, so it has to run after the slot was written. The index
// serves both as the key of the gun's parts and as the position in EquipImages; no gun, no part or
// an index past the images all end in the empty look.
void UIWeaponPanel::FreshImage(int click) {
    const SaveGunData* gun = ShownGun();
    const std::optional<WeaponEquipData>* slot = gun ? gun->WeaponEquipEquipDic.Find(click) : nullptr;
    if (!slot || !*slot || click >= static_cast<int>(EquipImages.size())) {
        SetEquipImageActive(click, false);
        return;
    }
    const WeaponEquipData& part = **slot;
    Log::Info("{}", part.Name);
    MediumManager& hub = MediumManager::Instance();
    if (const Ref<Image>& image = EquipImages[click]) {
        image->SetSprite(hub.GetUISprite(SpriteAtlasEnum::EquipIconAtlas, part.Name));
        if (const Ref<Text> text = StatTextOf(image)) {
            text->SetText(armory::PartStatText(part));
            text->SetColor(hub.LevelColorInfo.ForStars(part.Star));
        }
    }
    SetEquipImageActive(click, true);
}

// Switches a slot between its two looks: icon and stat text on for a fitted part, or the frame's
// first child on for an empty slot. It checks the range itself, so FreshImage can pass on an index
// that it has just refused.
void UIWeaponPanel::SetEquipImageActive(int id, bool isOpen) {
    if (id < 0 || id >= static_cast<int>(EquipImages.size()) || !EquipImages[id]) return;
    Object& image = EquipImages[id]->Owner();
    image.SetActive(isOpen);
    if (const Ref<Text> text = StatTextOf(EquipImages[id])) text->Owner().SetActive(isOpen);
    if (const Ref<Object> frame = image.Parent(); frame && frame->ChildCount() > 0) frame->Child(0).SetActive(!isOpen);
}

// Only the first empty slot glows, and only while there is a part to fit.
void UIWeaponPanel::FreshEquipBtnLight() {
    const SaveGunData* gun = ShownGun();
    const bool havePart = std::ranges::any_of(Bag(), [](const auto& part) { return part.has_value(); });
    // Becomes true once a slot has been lit. With slot 0 filled, slots 1 and 2 empty and a part in
    // the bag, slot 1 glows and slot 2 is switched off. A slot without a glow object doesn't count
    // as lit, so the next empty one takes its turn.
    bool glowing = false;
    for (int k = 0; k < static_cast<int>(EquipButtons.size()); ++k) {
        const std::optional<WeaponEquipData>* slot = gun ? gun->WeaponEquipEquipDic.Find(k) : nullptr;
        if (slot && *slot) {
            Log::Info("装备{}位置不是空", k);
            continue;
        }
        const Ref<Object> glow = EquipButtons[k] ? EquipButtons[k]->Find("Glow") : nullptr;
        const Ref<CanvasGroup> fade = glow ? glow->Get<CanvasGroup>() : nullptr;
        if (!fade) continue;
        // The pulse loops without end, so the one from an earlier call has to be stopped before
        // the glow is hidden or gets a new one.
        KillTweens(fade);
        const bool glows = havePart && !glowing;
        glow->SetActive(glows);
        if (glows) {
            // A killed tween leaves the alpha wherever it was; the new pulse starts from full.
            fade->SetAlpha(1);
            TweenAlpha(fade, kGlowLow, kGlowSeconds).SetLoops(-1, LoopKind::Yoyo);
        }
        glowing = glowing || glows;
    }
}

// Opening fills the grid from the bag as it is now; closing forgets the choice and works out the
// glow again. EquipWeaponEquip closes the page through here too, so fitting a part plays the click
// as well as its own sound.
void UIWeaponPanel::SetWeaponEquipPageActice(bool isOpen) {
    AudioManager::Instance().PlaySound(AudioType::click);
    Show(WeaponEquipPage, isOpen);
    if (isOpen) {
        AddWeaponGrid();
    } else {
        // A choice lives with the page: it was made of what the page showed. A sale may have emptied the bag.
        MediumManager::Instance().WeaponEquipItem.reset();
        FreshEquipBtnLight();
    }
}

// Fills the page with the bag's cells. The hub's flag is up just while the list is being filled
// and is down again before the price is asked for by broadcast.
void UIWeaponPanel::AddWeaponGrid() {
    MediumManager& hub = MediumManager::Instance();
    hub.isSetFirstWeaponEquip = true;
    const int cells = armory::BagCellCount(static_cast<int>(Bag().size()));
    if (_weaponEquipLoopGirdView) {
        // The handlers are attached on the first opening alone; later ones change the cell count,
        // since adding the created handler again would initialise each new cell twice. It is added
        // before Show, so that the cells made there are initialised.
        if (isGridViewFirstOpen) {
            isGridViewFirstOpen = false;
            _weaponEquipLoopGirdView->created.Add(this, [](Object& cell) {
                if (const Ref<WeaponEquipGrid> grid = cell.Get<WeaponEquipGrid>()) grid->Init();
            });
            _weaponEquipLoopGirdView->Show<WeaponEquipGrid>(this, cells, [](WeaponEquipGrid& grid, int index) {
                // Position in the bag, then row and column: were there 5 columns, index 7 would
                // give row 1, column 2.
                grid.FreshGrid(index, index / armory::kBagColumns, index % armory::kBagColumns);
            });
        } else {
            _weaponEquipLoopGirdView->SetCount(cells);
        }
    }
    hub.isSetFirstWeaponEquip = false;
    EventCenter::Broadcast(EventTypeEnum::FreshWeqSellMoney);
}

// The guard in front of pricing, marking, selling and fitting. The choice is a copy of a part plus
// its index, and goes stale when that place is emptied or takes another part in a swap. The caller
// gets its own copy, which stays usable after the hub's choice is reset.
std::optional<MediumManager::ChosenWeaponEquip> UIWeaponPanel::ChosenPart() const {
    const std::optional<MediumManager::ChosenWeaponEquip>& chosen = MediumManager::Instance().WeaponEquipItem;
    if (!chosen) return std::nullopt;
    const auto& bag = Bag();
    if (chosen->Index < 0 || chosen->Index >= static_cast<int>(bag.size())) return std::nullopt;
    const std::optional<WeaponEquipData>& there = bag[chosen->Index];
    if (!there || !SamePart(*there, chosen->WeaponEquip)) return std::nullopt;
    return chosen;
}

void UIWeaponPanel::FreshPartMarks() {
    if (!_weaponEquipLoopGirdView) return;
    const std::optional<MediumManager::ChosenWeaponEquip> chosen = ChosenPart();
    for (const Ref<Object>& cell : _weaponEquipLoopGirdView->Items()) {
        const Ref<WeaponEquipGrid> grid = cell->Get<WeaponEquipGrid>();
        const Ref<WeaponEquipItem> item = grid ? grid->Item() : nullptr;
        // A hidden item gets no mark even if its index matches. The others are set to false
        // explicitly, which takes the mark off the part chosen before.
        if (item) item->SetSelectImage(chosen && chosen->Index == item->Index && item->Owner().IsActiveSelf());
    }
}

// The marks come first, so they are refreshed even if the panel has no price text. With no valid
// choice the text reads "000" and _sellMoney keeps its old value, which does no harm because
// SellWeaponEquip works out the price again.
void UIWeaponPanel::FreshWeqSellMoney() {
    FreshPartMarks();
    if (!text_SellWeq) return;
    const std::optional<MediumManager::ChosenWeaponEquip> chosen = ChosenPart();
    if (!chosen) {
        text_SellWeq->SetText("000");
        return;
    }
    _sellMoney = armory::SalePrice(chosen->WeaponEquip);
    text_SellWeq->SetText(std::to_string(_sellMoney));
}

// Pays for the chosen part, empties its place and drops the choice, in that order, before the list
// and price are redrawn. A second press then finds no choice and returns, so a part is paid for
// once.
void UIWeaponPanel::SellWeaponEquip() {
    const std::optional<MediumManager::ChosenWeaponEquip> chosen = ChosenPart();
    if (!chosen) return;
    _sellMoney = armory::SalePrice(chosen->WeaponEquip);
    AudioManager::Instance().PlaySound(AudioType::money);
    GameManager::Instance().ChangePlayerMoney(_sellMoney, armory::SaleCoins(_sellMoney));
    Bag()[chosen->Index].reset();
    MediumManager::Instance().WeaponEquipItem.reset();
    if (_weaponEquipLoopGirdView) _weaponEquipLoopGirdView->Refresh();
    FreshWeqSellMoney();
}

void UIWeaponPanel::EquipWeaponEquip() {
    const std::optional<MediumManager::ChosenWeaponEquip> chosen = ChosenPart();
    SaveGunData* gun = ShownGun();
    if (!chosen || !gun) return;
    AudioManager::Instance().PlaySound(AudioType::equip);
    // A reference into the gun's saved parts: assigning to it is what fits the part.
    std::optional<WeaponEquipData>& slot = gun->WeaponEquipEquipDic[ClickIndex];
    if (slot) {
        // A swap: the slot's part takes the chosen one's place in the bag.
        Log::Info("{}   {}", slot->Name, chosen->WeaponEquip.Name);
        // The old part must reach the bag before the slot is overwritten, or it would be lost.
        // With A in the slot and B chosen at place 3, place 3 ends up with A and the slot with B.
        Bag()[chosen->Index] = slot;
        slot = chosen->WeaponEquip;
    } else {
        slot = chosen->WeaponEquip;
        Bag()[chosen->Index].reset();
        Log::Info("已删除");
    }
    FreshImage(ClickIndex);
    // Closing the page drops the choice, whichever way the part went.
    SetWeaponEquipPageActice(false);
    FreshMainWeaponPropItems();
    FreshEquipBtnLight();
    for (const Ref<WeaponItem>& card : weaponItems) {
        if (card->IsOwned()) card->FreshCardInfo();
    }
    // Sent last, when slot and bag both hold their new parts, so that listeners read the finished
    // state.
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
}

}  // namespace qm
