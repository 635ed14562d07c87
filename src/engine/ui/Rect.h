// A rectangle that is held to its parent's by anchors. An object without one covers its parent.
//
// The object's local position is where the pivot lies. The anchored position is the same point seen from the anchor:
// setting either changes the other.
#pragma once

#include "engine/ui/UiPart.h"

namespace qm {

/// A point of the parent, or a line through it to stretch along, or all of it. The pivot goes to the same place.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    Across,
    BottomEdge,
    LeftEdge,
    Upright,
    RightEdge,
    Fill,
};

/// The anchor's place in a unit square, y up. A stretched axis gives a half.
Vec2 PointOf(Anchor anchor);

/// Content writes one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Area Shrink(const Area& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

template <>
struct Codec<Margins> {
    static void Read(const Data& data, Margins& margins, const ReadContext&);
};

class Rect final : public UiPart {
public:
    static void Describe(Fields<Rect>& fields);
    /// The object's; one that has none gets one that goes on covering its parent.
    static Rect& Of(Object& object);

    /// These keep the anchored position, so the object moves.
    void SetAnchor(Anchor value);
    /// Fractions of the parent, from its bottom left corner. An axis on which they differ is stretched.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return area.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// A stretched axis takes its length from the anchors and the margins instead.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetLength(int axis, float length);
    /// What was set, whether or not an axis is stretched.
    Vec2 GivenSize() const { return size; }
    /// They count on stretched axes only.
    void SetMargins(Margins value);
    /// Covers this part of the parent's space, and from then on keeps its distance from the parent's top left corner.
    void Cover(Vec2 bottomLeft, Vec2 extent);

    /// In the object's own space, where the pivot is the origin.
    const Area& LocalArea() const { return area; }
    void Affect(UiState& state) const override { state.area = area; }
    void Arrange() override;

private:
    void OnEnable() override { Arrange(); }
    void OnParentChanged(Keep keep) override;
    /// Works out the area and `reference` from the parent, and has the rectangles below follow.
    void Measure();
    void Place(Vec2 anchoredPosition);
    static void PlaceBelow(Object& object);

    Anchor anchor = Anchor::Center;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{100};
    Margins margins;

    Area parentArea;
    Area area{Vec2(-50), Vec2(50)};
    /// The local position at which the anchored position is zero.
    Vec2 reference;
    /// As last set. It holds until something else moves the object, and spares it the rounding of a way there and back.
    Vec2 anchored;
};

/// The object's rectangle in its own space: its `Rect`'s, or else that of the nearest ancestor with one.
Area AreaOf(const Object& object);
/// The upright box around that rectangle in the world's space, which on a screen canvas is pixels.
Area WorldAreaOf(const Object& object);
Area WorldAreaOf(const Object& object, const Area& local);

}  // namespace qm
