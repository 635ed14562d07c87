/*
 * Shows a long list through a few item objects. The offset decides which indices are in the
 * window; objects that leave it go to a pool of spares, and indices that enter take one from there
 * or a new copy of the template. The base class moves the offset and calls ShowContent, which here
 * places the items instead of moving the content. SetCount marks the list stale, so that items
 * that stay are filled again too.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/scene/Template.h"

namespace qm {

QM_COMPONENT(RecyclingList);

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields.Include<ScrollView>();
    fields.Require("item", &RecyclingList::item);
    fields.Add("lanes", &RecyclingList::lanes);
    fields.Add("spacing", &RecyclingList::spacing);
    fields.Add("padding", &RecyclingList::padding);
}

void RecyclingList::Awake() {
    ScrollView::Awake();
    item->Owner().SetActive(false);
}

void RecyclingList::SetCount(int value) {
    count = std::max(value, 0);
    // A shorter list may end before the present offset: at 900 with a new maximum of 400 it goes
    // back to 400.
    offset = std::min(offset, MaxOffset());
    isStale = true;
    ShowContent();
}

int RecyclingList::Lanes() const {
    if (lanes > 0) return lanes;
    const int across = 1 - Axis();
    const float room = padding.Shrink(Content().LocalArea()).Size()[across] + spacing[across];
    // A row of n items has only n - 1 gaps, so one spacing was added to the room to make this a
    // plain division: (320 + 10) / (100 + 10) gives 3. The small addition keeps a rounded 2.9999
    // from losing a lane, and the lower bound of 1 keeps divisions by the lanes valid.
    return Clamp(FloorToInt(room / (item->GivenSize()[across] + spacing[across]) + 1e-3f), 1, 1 << 10);
}

Ref<Object> RecyclingList::ItemAt(int index) const {
    const auto found = std::ranges::find(cells, index, &Cell::index);
    return found == cells.end() ? nullptr : found->object;
}

std::vector<Ref<Object>> RecyclingList::Items() const {
    std::vector<Ref<Object>> items;
    for (const Cell& cell : cells) items.push_back(cell.object);
    return items;
}

void RecyclingList::SnapTo(int index, float speed, Curve speedCurve) {
    // This also drops an earlier snap, so it has to come before the new one is stored.
    Halt();
    snap = Snap{index, speed, std::move(speedCurve)};
}

void RecyclingList::Halt() {
    ScrollView::Halt();
    snap.reset();
}

void RecyclingList::LateUpdate() {
    if (snap) {
        snap->seconds += Time::Delta();
        const double step = snap->speed * Time::Delta() * snap->curve.Evaluate(snap->seconds);
        // Worked out again each frame, so the snap follows changes of count or size on the way.
        const double target = std::min(OffsetOf(snap->index), MaxOffset());
        // Lands exactly on the target once it is within a step, which lets the next line compare
        // for equality: from 95 with a step of 10 towards 100 it stops at 100. A negative step
        // counts as none.
        offset = Clamp(target, offset - std::max(step, 0.0), offset + std::max(step, 0.0));
        if (offset == target) snap.reset();
    }
    ScrollView::LateUpdate();
}

Vec2 RecyclingList::ItemSize() const {
    Vec2 size = item->GivenSize();
    if (lanes == 1) size[1 - Axis()] = padding.Shrink(Content().LocalArea()).Size()[1 - Axis()];
    return size;
}

double RecyclingList::ContentLength() const {
    // Seven items in three lanes make three lines. The last has no spacing after it, so one is
    // taken off below, and an empty list is left with its padding alone.
    const double lines = std::ceil(static_cast<double>(count) / Lanes());
    return std::max(lines * Pitch() - spacing[Axis()], 0.0) + padding.Total()[Axis()];
}

double RecyclingList::OffsetOf(int index) const {
    const int line = std::max(index, 0) / Lanes();
    return line * Pitch();
}

std::pair<int, int> RecyclingList::IndicesInView() const {
    // Clamped while still a double, so a line far outside the list cannot overflow the conversion
    // to int.
    const auto firstOf = [&](double line) { return static_cast<int>(Clamp<double>(line * Lanes(), 0, count)); };
    const double start = offset - Lead();
    // With a pitch of 50, two lanes, no padding, an offset of 120 and a window of 200, the lines
    // from 2 up to 7 are touched, which gives indices 4 to 13.
    return {firstOf(std::floor(start / Pitch())), firstOf(std::ceil((start + WindowLength()) / Pitch()))};
}

Object& RecyclingList::TakeItem() {
    // ShowContent may have put empty references among the spares, and the last spare is
    // dereferenced below.
    DropEmpty(spare);
    if (spare.empty()) {
        Object& made = Duplicate(item->Owner(), {.parent = Content().Owner(), .active = true});
        Guard("created", [&] { created(made); });
        return made;
    }
    Object& reused = *spare.back();
    spare.pop_back();
    reused.SetActive(true);
    return reused;
}

// The distance from the window is taken in double precision, so only small numbers reach the rectangle.
void RecyclingList::Place(Object& object, int index) const {
    const int across = 1 - Axis();
    const Vec2 size = ItemSize();
    const Area inner = padding.Shrink(Content().LocalArea());
    const float lanePitch = size[across] + spacing[across];
    // What the lanes leave over is split between both sides: a breadth of 330 with three lanes of
    // 100 and a spacing of 10 leaves 10, so the first lane starts 5 in.
    const float slack = inner.Size()[across] + spacing[across] - lanePitch * static_cast<float>(Lanes());
    Vec2 fromTopLeft;
    fromTopLeft[Axis()] = static_cast<float>(OffsetOf(index) - offset);
    fromTopLeft[across] = slack / 2 + lanePitch * static_cast<float>(index % Lanes());
    Rect::Of(object).Cover({inner.min.x + fromTopLeft.x, inner.max.y - fromTopLeft.y - size.y}, size);
}

void RecyclingList::ShowContent() {
    // A handler that changes the list from within this round comes back here and returns at once.
    // The stale mark it set survives, since this round took its own mark before calling any
    // handler.
    if (std::exchange(isFilling, true)) return;
    const bool fillAll = std::exchange(isStale, false);
    const auto [first, end] = IndicesInView();
    std::erase_if(cells, [&](const Cell& cell) {
        const bool leaves = !cell.object || cell.index < first || cell.index >= end;
        if (leaves) spare.push_back(cell.object);
        return leaves;
    });
    // A change of count by `fill` cuts the round short; the next one starts over.
    for (int index = first; index < end && index < count; ++index) {
        const bool isNew = !ItemAt(index);
        // Inserting at the lower bound keeps the cells sorted by index, which is the order Items
        // returns.
        if (isNew) cells.insert(std::ranges::lower_bound(cells, index, {}, &Cell::index), {TakeItem(), index});
        Object& object = *ItemAt(index);
        Place(object, index);
        if (isNew || fillAll) Guard("fill", [&] { filling(object, index); });
    }
    // Hidden only after the loop, so an object that leaves and is reused in the same round is not
    // switched off in between.
    for (const Ref<Object>& object : spare) {
        if (object) object->SetActive(false);
    }
    isFilling = false;
}

}  // namespace qm
