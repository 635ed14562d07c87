// One entry of the boss challenge list: a boss's picture and name with a marker of its state. An open entry is
// circled by a running light; an unrevealed one hides its boss; the challenge button marks the entry finished.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"

namespace qm {

class BossItem : public Component {
public:
    static void Describe(Fields<BossItem>& fields);

    /// The first `kOpenCount` entries are open, the others unrevealed.
    void Init(int id);
    void Current();
    void Unknow();
    void Finished();
    /// Shows the open look and runs the light, resuming the path made the first time.
    void PlaySelectObj();

    int BossID() const { return _bossID; }

    static constexpr int kOpenCount = 6;

protected:
    void Start() override;

private:
    void Mark(const Asset<Sprite>& point, bool open, bool finished, bool unknown);

    static constexpr float kLightReach = 75;  // canvas units from the middle of the picture to the light's path
    static constexpr float kLapSeconds = 2;

    Asset<Sprite> _finishedPoint;
    Asset<Sprite> _currentPoint;
    Asset<Sprite> _unknowPoint;
    Ref<Image> _pointImg;
    Ref<Object> _challengeBtn;
    Ref<Object> _finishedObj;
    Ref<Object> _selectObj;
    Ref<Object> _unknowObj;
    Ref<Object> _lightPoint;
    int _bossID = 0;
    Tween _aroundTween;
};

}  // namespace qm
