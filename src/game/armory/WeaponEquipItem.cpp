/*
 * Shows the parts of the player's bag in grid cells and keeps track of the chosen one. The grid
 * hands FreshGrid a bag index, which copies that entry and passes it to the part view, or hides
 * the view when the bag has no such entry. The choice lives in MediumManager as an index and a
 * copy of the part, not in the cell, so a cell that is filled again can work out its mark from the
 * index.
 */
#include "game/armory/WeaponEquipItem.h"

#include "game/armory/EquipItem.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"

namespace qm {

QM_COMPONENT(WeaponEquipItem);
QM_COMPONENT(WeaponEquipGrid);

void WeaponEquipItem::Describe(Fields<WeaponEquipItem>& fields) {
    fields.Add("text_Content", &WeaponEquipItem::text_Content);
    fields.Add("image_WeaponIcon", &WeaponEquipItem::image_WeaponIcon);
    fields.Add("image_Select", &WeaponEquipItem::image_Select);
    fields.Add("btn_Select", &WeaponEquipItem::btn_Select);
}

void WeaponEquipItem::Start() {
    if (btn_Select) UIEventListener::GET(*btn_Select).OnClick.Add(this, [this](Object&) { SelectEquip(); });
}

void WeaponEquipItem::Init(const WeaponEquipData& part, int index) {
    MediumManager& hub = MediumManager::Instance();
    WeaponEquip = part;
    Index = index;
    if (text_Content) {
        text_Content->SetText(armory::PartStatText(part));
        text_Content->SetColor(hub.LevelColorInfo.ForStars(part.Star));
    }
    if (image_WeaponIcon) image_WeaponIcon->SetSprite(hub.GetUISprite(SpriteAtlasEnum::EquipIconAtlas, part.Name));
    // The mark follows the bag index: with entry 7 chosen, whichever cell is filled with index 7
    // shows it and one refilled with 8 drops it.
    SetSelectImage(hub.WeaponEquipItem && hub.WeaponEquipItem->Index == index);
    // A request to choose the first part is answered by the first cell filled after it was raised.
    // The flag is cleared at once so that the next cells do not choose themselves too.
    if (hub.isSetFirstWeaponEquip) {
        hub.isSetFirstWeaponEquip = false;
        SelectEquip();
    }
}

// Chooses this part. The sound plays on a repeated press as well, but a cell that is already
// marked changes nothing and sends no event.
void WeaponEquipItem::SelectEquip() {
    AudioManager::Instance().PlaySound(AudioType::choose);
    if (image_Select && image_Select->IsActiveSelf()) return;
    MediumManager& hub = MediumManager::Instance();
    // Stored before the broadcast, so that listeners find the new choice in the hub.
    hub.WeaponEquipItem = MediumManager::ChosenWeaponEquip{Index, WeaponEquip};
    SetSelectImage(true);
    // The page takes the mark off the cell that showed the last choice, and shows the price.
    EventCenter::Broadcast(EventTypeEnum::FreshWeqSellMoney);
}

void WeaponEquipItem::SetSelectImage(bool selected) { Show(image_Select, selected); }

void WeaponEquipGrid::Describe(Fields<WeaponEquipGrid>& fields) {
    fields.Add("weaponEquipItem", &WeaponEquipGrid::weaponEquipItem);
}

void WeaponEquipGrid::Init() {
    if (initialised) return;
    initialised = true;
    if (!weaponEquipItem) weaponEquipItem = Owner().GetBelow<WeaponEquipItem>(Search::IncludeInactive);
    if (weaponEquipItem) weaponEquipItem->Owner().SetActive(false);
}

void WeaponEquipGrid::FreshGrid(int index, int row, int col) {
    _index = index;
    _row = row;
    _col = col;
    // Named after its entry of the bag, as the equipment bag's cells are, so that a script can press it.
    Owner().SetName("Cell" + std::to_string(index));
    const auto& bag = SaveData::Instance().PlayerData.value().PlayerSpaceWeaponEquipList;
    _weaponEquipData.reset();
    // A bag of three parts fills cells 0 to 2; index 3 and up, a negative index or no bag at all
    // leaves the cell empty.
    if (bag && index >= 0 && index < static_cast<int>(bag->size())) _weaponEquipData = (*bag)[index];
    if (!weaponEquipItem) return;
    weaponEquipItem->Owner().SetActive(_weaponEquipData.has_value());
    if (_weaponEquipData) weaponEquipItem->Init(*_weaponEquipData, index);
}

}  // namespace qm
