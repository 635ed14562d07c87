/*
 * Rolls a random item whenever the crate is enabled, shows the box that matches its kind and lays
 * the crate on the ground a frame later. The trigger callbacks then tell the HUD to show or hide
 * the card, passing this pickup along. _isShow ties the two together: a hide goes out only after a
 * show.
 */
#include "game/battle/EquipCollectItem.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/ChickenRules.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/menu/GetRewardCommon.h"

namespace qm {

QM_COMPONENT(EquipCollectItem);

void EquipCollectItem::Describe(Fields<EquipCollectItem>& fields) {
    fields.Add("_equipBox", &EquipCollectItem::_equipBox);
    fields.Add("_weaponEquipBox", &EquipCollectItem::_weaponEquipBox);
}

void EquipCollectItem::OnEnable() {
    // A crate pooled while its card was up would otherwise ignore the next player to walk in.
    _isShow = false;
    MakeItem();
    StartRoutine(SettleOnGround());
}

void EquipCollectItem::MakeItem() {
    const GetRewardCommon& maker = GetRewardCommon::Instance();
    // Integer division: ranks 4 and 5 both give 2, rank 1 gives 0.
    const int increase = SaveData::Instance().RankLevel / 2;
    const bool part = Random.Value() < kPartChance;
    if (part) {
        _weaponEquip = maker.GetAWeaponEquipData(nullptr, false, increase);
        _type = CardEnum::WEAPONEQUIP;
        _thisCard = {};
        _thisCard.Init(_type, _weaponEquip);
    } else {
        _equip = maker.GetAEquipData(nullptr, false, increase);
        _type = CardEnum::EQUIP;
        _thisCard = {};
        _thisCard.Init(_type, _equip);
    }
    if (_weaponEquipBox) _weaponEquipBox->SetActive(part);
    if (_equipBox) _equipBox->SetActive(!part);
}

// A frame later, once the battle has put it on its point.
Routine EquipCollectItem::SettleOnGround() {
    co_await NextFrame();
    // Starting 0.5 m up with a reach of 50 m finds ground as far as 49.5 m below the point; on a
    // miss the crate keeps its pose.
    const std::optional<RayHit> hit = Physics::Raycast({Owner().Position() + kUp * kRayLift, -kUp}, kGroundReach);
    if (!hit) co_return;
    Owner().SetPosition(hit->point);
    Owner().SetRotation(chicken::OnGround(Owner().Rotation(), hit->normal));
}

void EquipCollectItem::OnTriggerEnter(Collider& other) {
    if (_isShow || !other.HasTag("Player")) return;
    _isShow = true;
    EventCenter::Broadcast(EventTypeEnum::ShowChickenEquipCardTip, Ref<EquipCollectItem>(this));
}

void EquipCollectItem::OnTriggerExit(Collider& other) {
    if (!_isShow || !other.HasTag("Player")) return;
    _isShow = false;
    EventCenter::Broadcast(EventTypeEnum::HideChickenEquipCardTip, Ref<EquipCollectItem>(this));
}

}  // namespace qm
