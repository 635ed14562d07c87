// A list or grid of any length that keeps only the items in view, and reuses them as it scrolls:
//
//     list->Show<RankRow>(this, count, [this](RankRow& row, int index) { row.Show(entries[index]); });
#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/ScrollView.h"

namespace qm {

/// Items are copies of `item`, which stays hidden and gives their size. The content covers the window and stays still.
class RecyclingList final : public ScrollView {
public:
    static constexpr int kEndless = std::numeric_limits<int>::max();

    static void Describe(Fields<RecyclingList>& fields);

    /// `fill` is called whenever an item comes to show an index, until `owner` dies. T is a component of the item, or
    /// `Object`.
    template <class T>
    void Show(const Tracked* owner, int itemCount, std::type_identity_t<std::function<void(T&, int)>> fill) {
        filling.Clear();
        filling.Add(owner, [fill = std::move(fill)](Object& object, int index) {
            if constexpr (std::same_as<T, Object>) {
                fill(object, index);
            } else {
                fill(*object.Get<T>(), index);
            }
        });
        SetCount(itemCount);
    }

    int Count() const { return count; }
    /// Keeps its place as far as it can, and fills every item in view again.
    void SetCount(int value);
    void Refresh() { SetCount(count); }
    /// How many items stand side by side.
    int Lanes() const;
    /// Empty when that index is not in view.
    Ref<Object> ItemAt(int index) const;
    /// Those in view, by rising index.
    std::vector<Ref<Object>> Items() const;

    /// Brings the index to the beginning of the window, or as near as the list's end allows.
    void JumpTo(int index) { ScrollTo(OffsetOf(index)); }
    /// The same over time, at `speed` units a second times the curve's value at the seconds since this call.
    void SnapTo(int index, float speed, Curve speedCurve = 1.f);
    bool IsSnapping() const { return snap.has_value(); }

    /// An item was made, and is about to be filled for the first time.
    Signal<Object&> created;

private:
    struct Cell {
        Ref<Object> object;
        int index = 0;
    };
    struct Snap {
        int index = 0;
        float speed = 0;
        Curve curve;
        float seconds = 0;
    };

    void Awake() override;
    void LateUpdate() override;
    void Halt() override;
    double ContentLength() const override;
    void ShowContent() override;

    Vec2 ItemSize() const;
    double Pitch() const { return std::max(ItemSize()[Axis()] + spacing[Axis()], 1.f); }
    float Lead() const { return Axis() == 0 ? padding.left : padding.top; }
    double OffsetOf(int index) const;
    /// From the first index in view to just after the last.
    std::pair<int, int> IndicesInView() const;
    Object& TakeItem();
    void Place(Object& object, int index) const;

    Ref<Rect> item;
    /// At 1 the items take the list's whole breadth; 0 is as many as there is room for.
    int lanes = 1;
    Vec2 spacing;
    Margins padding;

    int count = 0;
    Signal<Object&, int> filling;
    std::vector<Cell> cells;
    std::vector<Ref<Object>> spare;
    std::optional<Snap> snap;
    /// Set while `fill` runs, which may itself change the list.
    bool isFilling = false;
    bool isStale = false;
};

}  // namespace qm
