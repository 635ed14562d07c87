// A collect-and-survive pickup: a crate on the ground holding a random piece of equipment or weapon part. Walking
// into it shows its card on the HUD; walking out takes the card away. It is drawn anew each time the battle takes it
// from the pool.
#pragma once

#include "engine/scene/Object.h"
#include "game/data/ArmoryData.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class EquipCollectItem : public Component {
public:
    static void Describe(Fields<EquipCollectItem>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// What collecting adds to the bag.
    const RewardCardItem& Card() const { return _thisCard; }
    CardEnum Kind() const { return _type; }

private:
    void OnEnable() override;
    void MakeItem();
    Routine SettleOnGround();

    static constexpr float kPartChance = 0.7f;
    static constexpr float kGroundReach = 50;  // metres
    static constexpr float kRayLift = 0.5f;    // metres above the point, so that a point on the ground finds it

    Ref<Object> _equipBox;
    Ref<Object> _weaponEquipBox;
    EquipData _equip;
    WeaponEquipData _weaponEquip;
    CardEnum _type = CardEnum::EQUIP;
    RewardCardItem _thisCard;
    bool _isShow = false;
};

}  // namespace qm
