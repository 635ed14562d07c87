/*
 * Works out each rectangle from its parent's area and its own anchors, margins, size and pivot,
 * and moves the object to fit. The setters store their value and end in Place, which measures and
 * then writes the local position. When the measured area has changed, the rectangles below are
 * placed in turn, so one change runs down the tree.
 */
#include "engine/ui/Rect.h"

namespace qm {
namespace {

// Indexed by Anchor, so the rows must keep the order of the enum. Where the two points of a row
// agree on an axis it is pinned, and where they differ it is stretched.
constexpr Area kAnchors[] = {
    {{0, 1}, {0, 1}},     {{.5, 1}, {.5, 1}}, {{1, 1}, {1, 1}},   {{0, .5}, {0, .5}},
    {{.5, .5}, {.5, .5}}, {{1, .5}, {1, .5}}, {{0, 0}, {0, 0}},   {{.5, 0}, {.5, 0}},
    {{1, 0}, {1, 0}},     {{0, 1}, {1, 1}},   {{0, .5}, {1, .5}}, {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},     {{.5, 0}, {.5, 1}}, {{1, 0}, {1, 1}},   {{0, 0}, {1, 1}},
};

const Area& SpanOf(Anchor anchor) {
    return kAnchors[Clamp(static_cast<int>(anchor), 0, static_cast<int>(Anchor::Fill))];
}

Area AreaAbove(const Object& object) { return object.Parent() ? AreaOf(*object.Parent()) : Area(); }

}  // namespace

QM_COMPONENT(Rect);

Vec2 PointOf(Anchor anchor) { return SpanOf(anchor).Center(); }

void Codec<Margins>::Read(const Data& data, Margins& margins, const ReadContext&) {
    // A pair such as [8, 4] is read twice over and becomes left 8, top 4, right 8, bottom 4.
    const bool isPair = data.IsList() && data.Items().size() == 2;
    const Vec4 sides = isPair ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
    margins = {sides.x, sides.y, sides.z, sides.w};
}

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::anchor, &Rect::SetAnchor);
    fields.Add("anchorMin", &Rect::anchorMin, [](Rect& rect, Vec2 min) { rect.SetAnchors(min, rect.anchorMax); });
    fields.Add("anchorMax", &Rect::anchorMax, [](Rect& rect, Vec2 max) { rect.SetAnchors(rect.anchorMin, max); });
    fields.Add("pivot", &Rect::pivot, &Rect::SetPivot);
    fields.Add("size", &Rect::size, &Rect::SetSize);
    fields.Add("margin", &Rect::margins, &Rect::SetMargins);
    fields.Add("at", &Rect::AnchoredPosition, &Rect::SetAnchoredPosition);
}

Rect& Rect::Of(Object& object) {
    if (const Ref<Rect> rect = object.Get<Rect>()) return *rect;
    const Area covered = AreaAbove(object);
    return object.Add<Rect>([&](Rect& rect) {
        rect.SetAnchor(Anchor::Fill);
        // Puts the pivot on the parent's origin, so the reference comes out as zero and the object
        // need not move. A parent area from -30 to 70 gives 30 / 100 = 0.3, and -30 + 0.3 * 100 =
        // 0. An empty area is left out because its size may be zero.
        if (!covered.IsEmpty()) rect.SetPivot(-covered.min / covered.Size());
    });
}

// Overwrites the pivot and both anchor points, so a pivot of one's own has to be set afterwards.
void Rect::SetAnchor(Anchor value) {
    anchor = value;
    pivot = PointOf(anchor);
    SetAnchors(SpanOf(anchor).min, SpanOf(anchor).max);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // The argument is worked out while the reference is still the old one, which is what keeps the
    // anchored position across the change.
    Place(AnchoredPosition());
}

void Rect::SetPivot(Vec2 value) {
    pivot = value;
    Place(AnchoredPosition());
}

Vec2 Rect::AnchoredPosition() const {
    const Vec2 local(Owner().LocalPosition());
    // The test repeats the very sum that Place writes, so an exact comparison tells whether
    // something else has moved the object since.
    return local == reference + anchored ? anchored : local - reference;
}

void Rect::SetAnchoredPosition(Vec2 value) { Place(value); }

void Rect::SetSize(Vec2 value) {
    size = value;
    Place(AnchoredPosition());
}

void Rect::SetLength(int axis, float length) {
    size[axis] = length;
    Place(AnchoredPosition());
}

void Rect::SetMargins(Margins value) {
    margins = value;
    Place(AnchoredPosition());
}

void Rect::Cover(Vec2 bottomLeft, Vec2 extent) {
    const Area above = AreaAbove(Owner());
    anchorMin = anchorMax = PointOf(Anchor::TopLeft);
    size = extent;
    // With a parent from -50 to 50 on both axes, a pivot of one half, a bottom left of (-40, 10)
    // and an extent of 20 by 20, the pivot lies at (-30, 20) and the anchored position is (20,
    // -30).
    Place(bottomLeft + pivot * size - Vec2(above.min.x, above.max.y));
}

// Catches a change above that came through an object without a rectangle, which cannot tell of it.
void Rect::Arrange() {
    if (AreaAbove(Owner()) != parentArea) Place(AnchoredPosition());
}

void Rect::OnParentChanged(Keep keep) {
    if (keep == Keep::Local) {
        Place(AnchoredPosition());
    } else {
        // The object stays where it stands, and its anchored position is from now on read against
        // the new reference.
        Measure();
    }
}

void Rect::Measure() {
    parentArea = AreaAbove(Owner());
    const Area span{parentArea.min + anchorMin * parentArea.Size(), parentArea.min + anchorMax * parentArea.Size()};
    const Area stretched = margins.Shrink(span);
    Vec2 extent = size;
    reference = span.min;
    for (int axis = 0; axis < 2; ++axis) {
        // A pinned axis keeps its given size and ignores the margins. A stretched one from -100 to
        // 100 with margins of 10 and 30 runs from -90 to 70, so its extent is 160 and a pivot of
        // one half puts the reference at -10.
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // Margins wider than the span give a length of zero, not a negative one.
        extent[axis] = std::max(stretched.Size()[axis], 0.f);
        reference[axis] = stretched.min[axis] + pivot[axis] * extent[axis];
    }
    const Area measured{-pivot * extent, (1.f - pivot) * extent};
    // The new area is stored before the descent because the rectangles below read it. An unchanged
    // area ends the recursion here.
    if (std::exchange(area, measured) != measured) PlaceBelow(Owner());
}

void Rect::Place(Vec2 anchoredPosition) {
    anchored = anchoredPosition;
    Measure();
    Owner().SetLocalPosition(Vec3(reference + anchored, Owner().LocalPosition().z));
}

void Rect::PlaceBelow(Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Ref<Rect> rect = object.Child(i).Get<Rect>()) {
            rect->Place(rect->AnchoredPosition());
        } else {
            // An object without a rectangle takes its area from above, so the change passes
            // through it to its children.
            PlaceBelow(object.Child(i));
        }
    }
}

Area AreaOf(const Object& object) {
    const Ref<Rect> rect = object.GetAbove<Rect>();
    return rect ? rect->LocalArea() : Area();
}

Area WorldAreaOf(const Object& object) { return WorldAreaOf(object, AreaOf(object)); }

Area WorldAreaOf(const Object& object, const Area& local) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec2 center(TransformPoint(matrix, Vec3(local.Center(), 0)));
    const Vec2 half = local.Size() * 0.5f;
    // Adds up how far each half side reaches along the world's axes. Half sides of 10 and 5 turned
    // by a quarter give a reach of 5 across and 10 up.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

}  // namespace qm
