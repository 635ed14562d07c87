/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input takes one path: a press sets `grip`, `TrackFractionAt` turns the pointer into a share of
 * the track, `AlongTrack` turns that into a share of the range, and `SetValue` stores it, calls
 * `Show` and raises `changed`.
 */
#include "engine/ui/Slider.h"

namespace qm {
namespace {

// However long the content, the handle stays large enough to see and to grab.
constexpr float kSmallestShare = 0.08f;

}  // namespace

QM_COMPONENT(Slider);
QM_COMPONENT(Scrollbar);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Include<Control>();
    fields.Add("fill", &Slider::fill);
    fields.Add("handle", &Slider::handle);
    fields.Add("direction", &Slider::direction);
    fields.Add("min", &Slider::min);
    fields.Add("max", &Slider::max);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    // Set through `SetValue`, so it is held to the range in force at that moment.
    fields.Add("value", &Slider::Value, &Slider::SetValue);
}

void Slider::SetValue(float to) {
    // NaN differs even from itself, so it would pass for a change at every call.
    if (std::isnan(to)) return;
    to = Clamp(wholeNumbers ? std::nearbyint(to) : to, min, max);
    const bool differs = std::exchange(value, to) != to;
    // Needed even for an equal value, since `SetRange` may have moved its fraction.
    Show();
    if (differs) changed(to);
}

void Slider::SetRange(float from, float to) {
    min = from;
    max = to;
    SetValue(value);
}

void Slider::Affect(UiState& state) const {
    if (handle) Control::Affect(state);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!handle) return;
    const bool onHandle = WorldAreaOf(handle->Owner()).Contains(pointer.position);
    // With the grip added, a press on the handle leaves the value where it was. A press beside it
    // brings the handle's centre to the pointer at once.
    grip = onHandle ? AlongTrack(Fraction()) - TrackFractionAt(pointer) : 0;
    if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (handle) SetValue(Lerp(min, max, AlongTrack(TrackFractionAt(pointer) + grip)));
}

float Slider::AlongTrack(float fraction) const {
    return direction == Direction::Left || direction == Direction::Down ? 1 - fraction : fraction;
}

float Slider::TrackFractionAt(const Pointer& pointer) const {
    const Object& track = *handle->Owner().Parent();
    const Area area = AreaOf(track);
    const float length = area.Size()[Axis()];
    const float travel = length * (1 - handleShare);
    // The handle's centre can travel only the length that the handle leaves free. On a track of
    // 200 with a share of 0.25, a pointer 100 along gives (100 - 25) / 150 = 0.5. A handle that
    // fills the track has no travel, hence the 0.
    return travel > 0 ? (pointer.PositionIn(track)[Axis()] - area.min[Axis()] - length * handleShare / 2) / travel : 0;
}

void Slider::Stretch(Rect& rect, float from, float to) const {
    Vec2 low = rect.AnchorMin();
    Vec2 high = rect.AnchorMax();
    // For Left and Down the fill runs from 1 backwards, so the ends may come in either order.
    low[Axis()] = std::min(from, to);
    high[Axis()] = std::max(from, to);
    rect.SetAnchors(low, high);
}

void Slider::Show() {
    const float along = AlongTrack(Fraction());
    if (fill) {
        fill->SetLength(Axis(), 0);  // what is left when the anchors meet
        Stretch(*fill, AlongTrack(0), along);
    }
    // At 0.5 along with a share of 0.2 it spans 0.4 to 0.6.
    if (handle) Stretch(*handle, along * (1 - handleShare), along * (1 - handleShare) + handleShare);
}

void Scrollbar::SetShare(float share) {
    handleShare = Clamp(share, kSmallestShare, 1.f);
    Show();
}

}  // namespace qm
