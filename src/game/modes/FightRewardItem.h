// One of the tournament's four prize slots: locked, showing the prize of a won fight with a blinking hint, or
// marked as received.
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "game/data/ArmoryData.h"

namespace qm {

class FightRewardItem : public Component {
public:
    static void Describe(Fields<FightRewardItem>& fields);

    void ShowReward(const EquipData& equip);
    void ShowLock();
    void ShowReceived();

private:
    void Awake() override;
    void StopHint();

    Ref<Image> _rewardImg;
    Ref<Object> _received;
    Ref<Image> _tip;
    Asset<Sprite> _defaultSprite;
    Tween hint;
};

}  // namespace qm
