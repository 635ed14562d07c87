/*
 * Switches a boss entry between its open, finished and unrevealed looks. Each state goes through
 * Mark, which sets the marker and all three overlays together, so nothing of the former state
 * remains.
 */
#include "game/modes/BossItem.h"

#include "game/framework/UIEventListener.h"

namespace qm {

QM_COMPONENT(BossItem);

void BossItem::Describe(Fields<BossItem>& fields) {
    fields.Add("_finishedPoint", &BossItem::_finishedPoint);
    fields.Add("_currentPoint", &BossItem::_currentPoint);
    fields.Add("_unknowPoint", &BossItem::_unknowPoint);
    fields.Add("_pointImg", &BossItem::_pointImg);
    fields.Add("_challengeBtn", &BossItem::_challengeBtn);
    fields.Add("_finishedObj", &BossItem::_finishedObj);
    fields.Add("_selectObj", &BossItem::_selectObj);
    fields.Add("_unknowObj", &BossItem::_unknowObj);
    fields.Add("_lightPoint", &BossItem::_lightPoint);
}

void BossItem::Start() {
    if (_challengeBtn) UIEventListener::GET(*_challengeBtn).OnClick.Add(this, [this](Object&) { Finished(); });
}

void BossItem::Init(int id) {
    _bossID = id;
    // Ids count from 0, so 0 to 5 are open and 6 is the first unrevealed one.
    if (id < kOpenCount) {
        Current();
    } else {
        Unknow();
    }
}

void BossItem::Current() {
    Mark(_currentPoint, true, false, false);
    PlaySelectObj();
}

void BossItem::Unknow() { Mark(_unknowPoint, false, false, true); }

// The light's tween goes on behind the hidden overlay.
void BossItem::Finished() { Mark(_finishedPoint, false, true, false); }

void BossItem::Mark(const Asset<Sprite>& point, bool open, bool finished, bool unknown) {
    // A state without a sprite keeps the marker's present picture.
    if (_pointImg && point) _pointImg->SetSprite(point);
    Show(_selectObj, open);
    Show(_finishedObj, finished);
    Show(_unknowObj, unknown);
}

void BossItem::PlaySelectObj() {
    Show(_selectObj, true);
    if (!_lightPoint) return;
    // A living tween is resumed, as a second one would move the same light at the same time.
    if (_aroundTween.IsAlive()) {
        _aroundTween.Play();
        return;
    }
    const float r = kLightReach;
    // The path ends where the light starts, at (75, 75), so a restart shows no jump. One lap is
    // four sides of 150, or 600 units in 2 seconds.
    _lightPoint->SetLocalPosition({r, r, 0});
    _aroundTween = TweenLocalPath(_lightPoint, {{-r, r, 0}, {-r, -r, 0}, {r, -r, 0}, {r, r, 0}}, kLapSeconds)
                       .SetEase(Ease::Linear)
                       .SetLoops(kForever, LoopKind::Restart);
}

}  // namespace qm
