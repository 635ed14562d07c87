/*
 * Answers the course's show and hide events with a title that pops in and a looping gesture on one
 * of four pictures. Start records where the pictures stand in the scene and derives the ends of
 * each gesture before it adds the listeners, so a hint finds those places ready. ShowTips picks
 * the picture by the hint's name, and Show resets it and starts or restarts its sequence. HideTips
 * just deactivates the objects and leaves the sequences for the next Show.
 */
#include "game/battle/TeachUICtrl.h"

#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(TeachUICtrl);

namespace {

constexpr Vec3 kHop{0, 100, 0};    // canvas units
constexpr Vec3 kPress{-50, 0, 0};  // canvas units, toward the fire button's picture
constexpr float kPressed = 0.7f;   // scale while the gesture runs
constexpr float kTitleSeconds = 0.5f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kDragSeconds = 1;

CallBack<std::string> ShowListener(TeachUICtrl& ui) { return CallBack<std::string>::Of<&TeachUICtrl::ShowTips>(ui); }
CallBack<> HideListener(TeachUICtrl& ui) { return CallBack<>::Of<&TeachUICtrl::HideTips>(ui); }

Vec3 LocalOf(const Ref<Object>& object) { return object ? object->LocalPosition() : Vec3(0); }

/// A hop rises and holds at the top; a drag goes across and lets go.
Sequence Gesture(const Ref<Object>& tips, Vec3 to, bool hop) {
    const Sequence sequence(tips);
    sequence.Append(TweenScale(tips, kPressed, kScaleSeconds));
    if (hop) {
        // The second move leads to where the picture already is, so it serves as a pause at the
        // top. One round takes 0.5 + 0.5 + 1 = 2 seconds.
        sequence.Append(TweenLocalPosition(tips, to, kHopSeconds)).Append(TweenLocalPosition(tips, to, kDragSeconds));
    } else {
        sequence.Append(TweenLocalPosition(tips, to, kDragSeconds)).Append(TweenScale(tips, 1, kScaleSeconds));
    }
    sequence.SetLoops(kForever);
    return sequence;
}

}  // namespace

void TeachUICtrl::Describe(Fields<TeachUICtrl>& fields) {
    fields.Add("_upTips", &TeachUICtrl::_upTips);
    fields.Add("_leftTips", &TeachUICtrl::_leftTips);
    fields.Add("_rightTips", &TeachUICtrl::_rightTips);
    fields.Add("_shootTips", &TeachUICtrl::_shootTips);
    fields.Add("_tipsTitle", &TeachUICtrl::_tipsTitle);
    fields.Add("_TipsText", &TeachUICtrl::_TipsText);
}

void TeachUICtrl::Start() {
    _startUp = LocalOf(_upTips);
    _endUp = _startUp + kHop;
    _startLeft = LocalOf(_leftTips);
    // The right picture's place is both the end of the left drag and the start of the right one,
    // so the two hints run the same path in opposite directions.
    _endLeft = LocalOf(_rightTips);
    _startShoot = LocalOf(_shootTips);
    _endShoot = _startShoot + kPress;
    EventCenter::AddListener(EventTypeEnum::ShowTeachTipsUI, ShowListener(*this));
    EventCenter::AddListener(EventTypeEnum::HideTeachTipsUI, HideListener(*this));
    listening = true;
}

void TeachUICtrl::OnDestroy() {
    // The object can be destroyed before Start has run, and then there is no listener to take
    // away.
    if (!listening) return;
    EventCenter::RemoveListener(EventTypeEnum::ShowTeachTipsUI, ShowListener(*this));
    EventCenter::RemoveListener(EventTypeEnum::HideTeachTipsUI, HideListener(*this));
}

void TeachUICtrl::ShowTips(std::string text) {
    if (text == "up") {
        Show(_upTips, _startUp, "1148", _upSequence, _endUp, true);
    } else if (text == "left") {
        Show(_leftTips, _startLeft, "1149", _leftSequence, _endLeft, false);
    } else if (text == "right") {
        Show(_rightTips, _endLeft, "1149", _rightSequence, _startLeft, false);
    } else if (text == "shoot") {
        Show(_shootTips, _startShoot, "1150", _shootSequence, _endShoot, false);
    }
}

void TeachUICtrl::Show(const Ref<Object>& tips, Vec3 from, const char* textId, Sequence& sequence, Vec3 to, bool hop) {
    _tipsTween.Kill();
    if (_tipsTitle) {
        _tipsTitle->SetActive(true);
        _tipsTitle->SetLocalScale(0);
        _tipsTween = TweenScale(_tipsTitle, 1, kTitleSeconds);
    }
    if (_TipsText) _TipsText->SetValue(textId, "");
    if (!tips) return;
    tips->SetActive(true);
    // The last gesture may have been cut off midway. Gesture names just the targets of its moves,
    // so the picture needs its starting place and scale back first.
    tips->SetLocalPosition(from);
    tips->SetLocalScale(1);
    // Each picture keeps one sequence; a second one beside a living first would have both moving
    // the same object.
    if (sequence.IsAlive()) {
        sequence.Restart();
    } else {
        sequence = Gesture(tips, to, hop);
    }
}

void TeachUICtrl::HideTips() {
    for (const Ref<Object>& shown : {_tipsTitle, _upTips, _leftTips, _rightTips, _shootTips}) {
        if (shown) shown->SetActive(false);
    }
}

}  // namespace qm
