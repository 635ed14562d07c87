// Components that place their object's active children, or size the object to what it holds.
#pragma once

#include "engine/ui/Rect.h"

namespace qm {

class LayoutGroup : public UiPart {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Margins padding;
    /// Where the children gather when they leave room.
    Anchor align = Anchor::TopLeft;
    /// Makes the object as long as its children need: a row as wide, a column or a grid as tall.
    bool fit = false;

protected:
    std::vector<Rect*> Members() const;
    /// The place of a block of this size, inside the padding.
    Area Aligned(Vec2 size) const;
};

class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);
    void Arrange() override;

    float spacing = 0;
    /// Children take the whole breadth of the line.
    bool stretch = false;
    /// Children share the length of the line equally.
    bool even = false;

protected:
    explicit LineLayout(int axis, Anchor usualAlign) : axis(axis) { align = usualAlign; }

private:
    std::vector<Vec2> SizesOf(const std::vector<Rect*>& members) const;
    bool Grows(const Rect& member) const;

    int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    static void Describe(Fields<RowLayout>& fields) { fields.Include<LineLayout>(); }
    RowLayout() : LineLayout(0, Anchor::Left) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    static void Describe(Fields<ColumnLayout>& fields) { fields.Include<LineLayout>(); }
    ColumnLayout() : LineLayout(1, Anchor::Top) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);
    void Arrange() override;

    /// With a number of columns, a width of 0 shares out the room.
    Vec2 cell{100};
    Vec2 spacing;
    /// 0 is as many as there is room for.
    int columns = 0;
};

/// How a child is treated by its parent's layout.
class LayoutItem final : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    /// It keeps to its own anchors.
    bool ignore = false;
    /// In a row or column, it takes the length that the others leave.
    bool grow = false;
};

/// Sizes the object to its text or sprite.
class FitContent final : public UiPart {
public:
    static void Describe(Fields<FitContent>& fields);
    void Arrange() override;

    bool width = false;
    bool height = false;
    /// Beyond it a text shrinks or wraps as usual.
    float maxWidth = kInfinity;
};

}  // namespace qm
