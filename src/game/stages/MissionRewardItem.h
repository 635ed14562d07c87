// One of a mission's three star rewards on the stage panel: money at one star, gold at two, gun or skill cards at
// three. A reward opens with the mission's best stars and can be taken once; the save keeps that it was taken.
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

class MissionRewardItem : public Component {
public:
    static void Describe(Fields<MissionRewardItem>& fields);

    /// The reward `index` of mission `ordinal`, whose taken flags are the save's.
    void Fresh(int index, int count, bool isLock, int ordinal);
    void GetMissionReward();
    void PlayAroundTween();
    void HideAroundEffect();

    bool IsReady() const { return !_isLock && !Taken(); }

private:
    void Start() override;
    bool Taken() const;
    void MarkTaken();
    void ShowState(bool ready, bool taken);

    Ref<Image> _rewardImg;
    Ref<Text> _rewardCount;
    Ref<Object> _aroundEffect;
    Ref<Object> _aroundEffect2;
    Ref<Object> _lockIcon;
    Ref<Object> _unlockIcon;
    Ref<Object> _receivedIcon;
    int _rewardIndex = 0;
    int _count = 0;
    bool _isLock = true;
    /// The mission whose flags these are. Kept as a number, not as the save's list, which grows and moves.
    int ordinal = 1;
    Tween _aroundTween;
    Tween _aroundTween2;
};

}  // namespace qm
