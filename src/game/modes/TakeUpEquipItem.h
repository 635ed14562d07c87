// One slot of the collect-and-survive lobby's bag: the picture of a piece of equipment or a weapon part that an earlier
// run brought back, or nothing.
#pragma once

#include "game/armory/EquipItem.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class TakeUpEquipItem : public Component {
public:
    static void Describe(Fields<TakeUpEquipItem>& fields);

    /// An equipment card shows its piece; any other kind shows its weapon part.
    void ShowEquip(const RewardCardItem& card);
    void HideEquip();

private:
    Ref<EquipItem> _equipItem;
};

}  // namespace qm
