// A value along a track: a slider, a bar that only shows a value, and a scroll bar.
#pragma once

#include "engine/ui/Button.h"

namespace qm {

enum class Direction { Right, Left, Up, Down };

/// `fill` and `handle` are placed along their parents.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Kept within the range.
    void SetValue(float to);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float from, float to);
    /// Where the value lies in the range, from 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }

    void Affect(UiState& state) const override;
    bool WantsPresses() const override { return static_cast<bool>(handle); }
    void OnPointerDown(const Pointer& pointer) override;
    bool WantsDrag(const Pointer&) const override { return WantsPresses(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    /// Raised by every change, also by code.
    Signal<float> changed;

protected:
    void Awake() override { Show(); }
    void Show();

    /// The share of the track that the handle covers; at 0 it keeps its own length.
    float handleShare = 0;

private:
    int Axis() const { return direction == Direction::Right || direction == Direction::Left ? 0 : 1; }
    /// Turns a fraction of the range into one of the track from its left or bottom end, and back.
    float AlongTrack(float fraction) const;
    float TrackFractionAt(const Pointer& pointer) const;
    void Stretch(Rect& rect, float from, float to) const;

    Ref<Rect> fill;
    /// Without one it is a bar, which the player cannot move.
    Ref<Rect> handle;
    Direction direction = Direction::Right;
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    /// From the pointer to the handle's centre, as a fraction of the track.
    float grip = 0;
};

/// Its value runs from 0 to 1. An upright one has 1 at the top.
class Scrollbar final : public Slider {
public:
    static void Describe(Fields<Scrollbar>& fields) { fields.Include<Slider>(); }
    /// The share of the content that is in view.
    void SetShare(float share);
};

}  // namespace qm
