// A window onto content that is too long for it, moved by dragging, the wheel, a scroll bar or code.
#pragma once

#include "engine/ui/Slider.h"

namespace qm {

/// The content's parent is the window, and should carry a `Mask`. The content is anchored to the window's top edge,
/// or its left edge when `horizontal`, and code may also move it by its anchored position.
class ScrollView : public UiPart, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Rect& Content() const { return *content; }
    /// How far the content's beginning has gone out of the window, in canvas units.
    double Offset() const { return offset; }
    double MaxOffset() const { return std::max(ContentLength() - WindowLength(), 0.0); }
    /// Stops any movement. The offset is kept within the content.
    void ScrollTo(double to);

    void Arrange() override;
    bool WantsDrag(const Pointer&) const override { return !locked; }
    void OnTouched(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { isDragged = false; }
    void OnWheel(const Pointer& pointer) override;

    /// When set, only code moves it.
    bool locked = false;

protected:
    void Awake() override;
    void LateUpdate() override;

    virtual double ContentLength() const { return content->Size()[Axis()]; }
    /// Puts the content where `offset` says.
    virtual void ShowContent();
    virtual void Halt() { velocity = glide = 0; }
    int Axis() const { return horizontal ? 0 : 1; }
    double WindowLength() const { return AreaOf(*content->Owner().Parent()).Size()[Axis()]; }

    double offset = 0;

private:
    /// Turns an offset into a distance along the axis, and back.
    float Sign() const { return horizontal ? -1 : 1; }
    double Within(double value) const { return Clamp(value, 0.0, MaxOffset()); }
    void AdoptContentPosition();
    void Coast(float seconds);
    void ShowScrollbar();

    Ref<Rect> content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;

    /// Units a second.
    double velocity = 0;
    /// The way that the wheel has asked for and that is still to go.
    double glide = 0;
    /// Where the drag would have taken it if the ends gave no resistance.
    double pulledTo = 0;
    double lastFrameOffset = 0;
    /// The content's anchored position as this view last left it.
    float shownAt = 0;
    bool isDragged = false;
    bool isSettingScrollbar = false;
};

}  // namespace qm
