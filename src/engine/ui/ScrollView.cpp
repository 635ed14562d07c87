/*
 * Gathers dragging, the wheel, the scroll bar and moves made by other code into one offset, and
 * places the content by it. A drag sets the offset directly, with resistance beyond the ends.
 * Otherwise LateUpdate carries it on by velocity and glide and draws it back inside. A position
 * that other code gave the content is adopted before the frame's movement, so it is not
 * overwritten.
 */
#include "engine/ui/ScrollView.h"

namespace qm {
namespace {

// Rates of decay, for each second.
constexpr double kFriction = 3;
constexpr double kFrictionBeyondEnd = 30;
constexpr double kSpring = 14;
constexpr double kGlide = 20;
constexpr double kVelocitySmoothing = 25;

constexpr double kRestingSpeed = 5;
constexpr double kWheelStep = 140;
// The furthest that a drag can pull it beyond an end, as a share of the window.
constexpr double kGive = 0.35;

// An exponential makes the result nearly independent of the frame rate. At a rate of 14, a value
// of 100 is down to about 50 after 0.05 seconds. Remainders under 0.05 become zero, so that
// movement comes to an end.
double Decayed(double value, double rate, float seconds) {
    const double left = value * std::exp(-rate * seconds);
    return std::abs(left) < 0.05 ? 0 : left;
}

}  // namespace

QM_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Require("content", &ScrollView::content);
    fields.Add("scrollbar", &ScrollView::scrollbar);
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("locked", &ScrollView::locked);
}

void ScrollView::Awake() {
    if (!scrollbar) return;
    scrollbar->changed.Add(this, [this](float value) {
        // A vertical bar reads 1 at the top, where the offset is 0, hence the reversal.
        if (!isSettingScrollbar) ScrollTo((horizontal ? value : 1 - value) * MaxOffset());
    });
}

void ScrollView::ScrollTo(double to) {
    Halt();
    // The pulled position is set as well, so a drag under way goes on from here instead of jumping
    // back.
    offset = pulledTo = Within(to);
    ShowContent();
}

void ScrollView::OnTouched(const Pointer&) {
    if (!locked) Halt();
}

void ScrollView::OnBeginDrag(const Pointer&) {
    isDragged = true;
    pulledTo = lastFrameOffset = offset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    pulledTo += pointer.DeltaIn(Owner())[Axis()] * Sign();
    const double beyond = pulledTo - Within(pulledTo);
    const double give = std::max(WindowLength() * kGive, 1.0);
    // The excess approaches the give but does not reach it. A window of 200 gives 70, and a pull
    // of 140 beyond the end shows as 70 * 140 / (140 + 140) = 35. The minimum of 1 avoids dividing
    // zero by zero in a window without length.
    offset = Within(pulledTo) + give * beyond / (std::abs(beyond) + 2 * give);
    ShowContent();
}

void ScrollView::OnWheel(const Pointer& pointer) {
    if (locked || isDragged) return;
    // Includes the glide still to go, so quick turns of the wheel add up. It must be read before
    // Halt clears it.
    const double target = Within(offset + glide + (pointer.wheel.x - pointer.wheel.y) * kWheelStep);
    Halt();
    glide = target - offset;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    AdoptContentPosition();
    if (!isDragged) {
        Coast(seconds);
    } else if (seconds > 0) {
        const double measured = (offset - lastFrameOffset) / seconds;
        // Draws the velocity towards the measured one rather than jumping to it, so a single
        // uneven frame has less say in the speed at which the content coasts after release.
        velocity = measured + Decayed(velocity - measured, kVelocitySmoothing, seconds);
    }
    if (std::exchange(lastFrameOffset, offset) != offset) ShowContent();
}

void ScrollView::Coast(float seconds) {
    const double glideLeft = Decayed(glide, kGlide, seconds);
    // Whatever the glide loses is added to the offset: of 100 with 40 left, 60 are travelled in
    // this frame.
    offset += velocity * seconds + std::exchange(glide, glideLeft) - glideLeft;
    const double beyond = offset - Within(offset);
    velocity = Decayed(velocity, beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // Only the part beyond an end decays, so an offset within the ends is left as it is.
    offset = Within(offset) + Decayed(beyond, kSpring, seconds);
}

void ScrollView::Arrange() {
    AdoptContentPosition();
    ShowContent();
    if (scrollbar) ShowScrollbar();
}

void ScrollView::AdoptContentPosition() {
    const float at = content->AnchoredPosition()[Axis()];
    // An exact comparison is enough, because ShowContent remembers the very value it writes. A
    // difference means that something else moved the content, and that ends any coasting.
    if (std::exchange(shownAt, at) == at) return;
    Halt();
    // Content that has moved left to -120 has an offset of 120, while vertical content moves up
    // and keeps its sign.
    offset = pulledTo = at * Sign();
}

void ScrollView::ShowContent() {
    Vec2 at = content->AnchoredPosition();
    at[Axis()] = shownAt = static_cast<float>(offset) * Sign();
    content->SetAnchoredPosition(at);
}

void ScrollView::ShowScrollbar() {
    const double range = MaxOffset();
    const auto fraction = static_cast<float>(range > 0 ? offset / range : 0);
    scrollbar->Owner().SetActive(range >= 1 && !locked);
    scrollbar->SetShare(static_cast<float>(WindowLength() / std::max(ContentLength(), 1.0)));
    // Tells the listener added in Awake that the value comes from the view itself. Without it,
    // showing the bar would call ScrollTo and halt the movement being shown.
    isSettingScrollbar = true;
    Guard("changed", [&] { scrollbar->SetValue(horizontal ? fraction : 1 - fraction); });
    isSettingScrollbar = false;
}

}  // namespace qm
