// The training course's hint on the screen: a title with the hint's text, which pops in, and a picture for each hint
// that keeps showing the gesture (a hop up, a drag to the left or right, a tap on fire) until the course hides it.
#pragma once

#include <string>

#include "engine/scene/Tween.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class TeachUICtrl : public Component {
public:
    static void Describe(Fields<TeachUICtrl>& fields);

    /// "up", "left", "right" or "shoot"; any other text shows nothing.
    void ShowTips(std::string text);
    void HideTips();

    Ref<Object> _upTips;
    Ref<Object> _leftTips;
    Ref<Object> _rightTips;
    Ref<Object> _shootTips;
    Ref<Object> _tipsTitle;
    Ref<mTextAdd> _TipsText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const Ref<Object>& tips, Vec3 from, const char* textId, Sequence& sequence, Vec3 to, bool hop);

    Sequence _upSequence;
    Sequence _leftSequence;
    Sequence _rightSequence;
    Sequence _shootSequence;
    Tween _tipsTween;
    Vec3 _startUp{};
    Vec3 _endUp{};
    Vec3 _startLeft{};
    Vec3 _endLeft{};
    Vec3 _startShoot{};
    Vec3 _endShoot{};
    bool listening = false;
};

}  // namespace qm
