/*
 * Places children in lines or grids and fits objects to their content. A layout collects its
 * active children that are not ignored, works out their sizes, and sets its own length first if it
 * is to fit them. It then aligns the block inside the padding and gives each child its rectangle.
 * Nothing is kept between runs; each starts from the current rectangles.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace qm {

QM_COMPONENT(RowLayout);
QM_COMPONENT(ColumnLayout);
QM_COMPONENT(GridLayout);
QM_COMPONENT(LayoutItem);
QM_COMPONENT(FitContent);

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("align", &LayoutGroup::align);
    fields.Add("fit", &LayoutGroup::fit);
}

std::vector<Rect*> LayoutGroup::Members() const {
    std::vector<Rect*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        const Ref<LayoutItem> item = child.Get<LayoutItem>();
        if (child.IsActive() && !(item && item->ignore)) members.push_back(&Rect::Of(child));
    }
    return members;
}

Area LayoutGroup::Aligned(Vec2 size) const {
    const Area inner = padding.Shrink(AreaOf(Owner()));
    // The spare room is shared out by the anchor's fraction. A block larger than the room makes it
    // negative and sticks out.
    const Vec2 corner = inner.min + (inner.Size() - size) * PointOf(align);
    return {corner, corner + size};
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Include<LayoutGroup>();
    fields.Add("spacing", &LineLayout::spacing);
    fields.Add("stretch", &LineLayout::stretch);
    fields.Add("even", &LineLayout::even);
}

bool LineLayout::Grows(const Rect& member) const {
    const Ref<LayoutItem> item = member.Get<LayoutItem>();
    // A fitted line takes its length from its children, so there is no spare length to grow into.
    return !fit && (even || (item && item->grow));
}

std::vector<Vec2> LineLayout::SizesOf(const std::vector<Rect*>& members) const {
    const Vec2 room = padding.Shrink(AreaOf(Owner())).Size();
    // One spacing is added because the loop takes one off per member, though gaps are one fewer.
    // In a room of 100 with spacing 10, a fixed 30 and two growers leave 50, or 25 each.
    float left = room[axis] + spacing;
    float growers = 0;
    for (const Rect* member : members) {
        left -= spacing + (Grows(*member) ? 0 : member->GivenSize()[axis]);
        if (Grows(*member)) ++growers;
    }
    std::vector<Vec2> sizes;
    for (const Rect* member : members) {
        Vec2& size = sizes.emplace_back(member->GivenSize());
        if (Grows(*member)) size[axis] = std::max(left / growers, 0.f);
        if (stretch) size[1 - axis] = room[1 - axis];
    }
    return sizes;
}

void LineLayout::Arrange() {
    const std::vector<Rect*> members = Members();
    const std::vector<Vec2> sizes = SizesOf(members);
    float total = members.empty() ? 0 : -spacing;
    for (const Vec2& size : sizes) total += size[axis] + spacing;
    // Must come before Aligned, which reads the object's area again.
    if (fit) Rect::Of(Owner()).SetLength(axis, total + padding.Total()[axis]);

    float passed = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 lane = sizes[i];
        // With the full length on the axis, all members share one start along the line, while each
        // is aligned across it by its own breadth.
        lane[axis] = total;
        Vec2 corner = Aligned(lane).min;
        // y points up, so a column counts down from its top: with a total of 100, a first child 30
        // tall starts at 70.
        corner[axis] += axis == 0 ? passed : total - passed - sizes[i].y;
        members[i]->Cover(corner, sizes[i]);
        passed += sizes[i][axis] + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<LayoutGroup>();
    fields.Add("cell", &GridLayout::cell);
    fields.Add("spacing", &GridLayout::spacing);
    fields.Add("columns", &GridLayout::columns);
}

void GridLayout::Arrange() {
    const std::vector<Rect*> members = Members();
    const int count = static_cast<int>(members.size());
    const float room = padding.Shrink(AreaOf(Owner())).Size().x + spacing.x;
    // Room includes one extra spacing: a width of 320 with cells of 100 and spacing 10 gives 330 /
    // 110, so 3 columns. The small addition keeps rounding from losing one.
    const int across = columns > 0 ? columns : Clamp(FloorToInt(room / (cell.x + spacing.x) + 1e-3f), 1, 1 << 16);
    const Vec2 size(cell.x > 0 ? cell.x : room / static_cast<float>(across) - spacing.x, cell.y);
    const Vec2 pitch = size + spacing;
    // Rows are rounded up: 7 children in 3 columns take 3 rows.
    const IVec2 cells(across, (count + across - 1) / across);
    const Vec2 total = glm::max(Vec2(cells) * pitch - spacing, 0.f);
    if (fit) Rect::Of(Owner()).SetHeight(total.y + padding.Total().y);

    const Area block = Aligned(total);
    for (int i = 0; i < count; ++i) {
        const Vec2 step = Vec2(IVec2(i % across, i / across)) * pitch;
        members[i]->Cover({block.min.x + step.x, block.max.y - step.y - size.y}, size);
    }
}

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("ignore", &LayoutItem::ignore);
    fields.Add("grow", &LayoutItem::grow);
}

void FitContent::Describe(Fields<FitContent>& fields) {
    fields.Add("width", &FitContent::width);
    fields.Add("height", &FitContent::height);
    fields.Add("maxWidth", &FitContent::maxWidth);
}

void FitContent::Arrange() {
    const Ref<Graphic> graphic = Get<Graphic>();
    if (!graphic) return;
    Rect& rect = Rect::Of(Owner());
    if (width) rect.SetWidth(std::min(graphic->PreferredSize(kInfinity).x, maxWidth));
    // Comes after the width, since the height depends on it.
    if (height) rect.SetHeight(graphic->PreferredSize(rect.Width()).y);
}

}  // namespace qm
