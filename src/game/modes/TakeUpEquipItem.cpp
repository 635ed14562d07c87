/*
 * Turns the slot's object on and passes it the data that fits the card's type, or turns it off.
 */
#include "game/modes/TakeUpEquipItem.h"

namespace qm {

QM_COMPONENT(TakeUpEquipItem);

void TakeUpEquipItem::Describe(Fields<TakeUpEquipItem>& fields) {
    fields.Add("_equipItem", &TakeUpEquipItem::_equipItem);
}

void TakeUpEquipItem::ShowEquip(const RewardCardItem& card) {
    if (!_equipItem) return;
    // Comes before the data is set, since an earlier HideEquip may have left the object off.
    _equipItem->Owner().SetActive(true);
    if (card.Type == CardEnum::EQUIP) {
        if (card.EquipData) _equipItem->SetShow(*card.EquipData);
    } else if (card.WeaponEquipData) {
        _equipItem->SetShow(*card.WeaponEquipData);
    }
}

void TakeUpEquipItem::HideEquip() {
    if (_equipItem) _equipItem->Owner().SetActive(false);
}

}  // namespace qm
