/*
 * Walks object trees to collect what is to be drawn or hit and to run layout. `Collect` carries a
 * `UiState` down from a root, letting the live parts of an object change it before its children
 * inherit it. `ScreenStateOf` gets the state of a single object by climbing to its root and
 * applying the parts on the way back down. Both stop applying parts below an object whose state is
 * hidden.
 */
#include "engine/ui/Walk.h"

#include <algorithm>

#include "engine/scene/App.h"

namespace qm {
namespace {

// By index, because arranging may add components and children.
void ForEachPart(const Object& object, const auto& visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* part = dynamic_cast<UiPart*>(&object.ComponentAt(i));
        if (part && part->IsLive()) visit(*part);
    }
}

bool IsInSight(const Object& object, const UiState& state) {
    // World canvases are not tested, since the clip and the screen's area are in screen pixels.
    return state.root->space == CanvasSpace::World ||
           !WorldAreaOf(object, state.area).Intersection(state.clip).Intersection(ScreenArea()).IsEmpty();
}

// The state is taken by value, so what one child changes does not reach its siblings.
void Collect(const Object& object, UiState state, std::vector<ShownGraphic>& shown) {
    const size_t first = shown.size();
    ForEachPart(object, [&](UiPart& part) {
        part.Affect(state);
        if (Graphic* graphic = part.AsGraphic()) shown.push_back({graphic});
    });
    // Only now is the state complete, whatever the order of the components.
    for (size_t i = shown.size(); i-- > first;) {
        shown[i].state = state;
        const bool seen = !state.IsHidden() && (shown[i].graphic->Overflows() || IsInSight(object, state));
        if (!seen) shown.erase(shown.begin() + static_cast<ptrdiff_t>(i));
    }
    // Only a hidden state ends the descent. Children of an object that is merely out of sight may
    // still reach into the screen.
    for (int i = 0; i < object.ChildCount() && !state.IsHidden(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), state, shown);
    }
}

/// Keeps the tree's order among equals.
std::vector<ShownGraphic> SortedByOrder(std::vector<ShownGraphic> shown) {
    const auto orderOf = [](const ShownGraphic& item) { return item.state.order; };
    if (std::ranges::is_sorted(shown, {}, orderOf)) return shown;
    std::vector<std::pair<int, size_t>> keys;
    for (const ShownGraphic& item : shown) keys.emplace_back(orderOf(item), keys.size());
    // The index breaks ties, which keeps equals in tree order: orders 0, 5, 0 give the indices 0,
    // 2, 1.
    std::ranges::sort(keys);
    std::vector<ShownGraphic> sorted;
    for (const auto& [order, index] : keys) sorted.push_back(shown[index]);
    return sorted;
}

bool IsFadedOut(const Object& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return group && group->IsLive() && group->Alpha() <= 0;
}

}  // namespace

Area ScreenArea() { return {Vec2(0), Vec2(App::Current().screenSize)}; }

std::vector<ShownGraphic> CollectGraphics(const std::vector<Ref<Canvas>>& roots) {
    std::vector<ShownGraphic> shown;
    for (const Ref<Canvas>& root : roots) Collect(root->Owner(), {.root = root.Get()}, shown);
    return SortedByOrder(std::move(shown));
}

std::optional<UiState> ScreenStateOf(const Object& object) {
    if (!object.IsActive()) return std::nullopt;
    std::optional<UiState> state;
    // The search ends at a root canvas even if that is switched off or in the world; the state
    // then stays empty.
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->IsRoot()) {
        if (canvas->IsLive() && canvas->space == CanvasSpace::Screen) state = UiState{.root = canvas.Get()};
    } else if (object.Parent()) {
        state = ScreenStateOf(*object.Parent());
    }
    // Once hidden, a state is passed on unchanged, so no part further down can bring it back.
    if (state && !state->IsHidden()) ForEachPart(object, [&](const UiPart& part) { part.Affect(*state); });
    return state;
}

void ArrangeBelow(Object& object) {
    const auto arrange = [](UiPart& part) { part.Guard("Arrange", [&] { part.Arrange(); }); };
    ForEachPart(object, arrange);
    // An object without children is arranged just once.
    if (object.ChildCount() == 0) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        // The fade is tested on children alone, so the object that the caller names is arranged
        // even when its own group is at 0.
        if (object.Child(i).IsActive() && !IsFadedOut(object.Child(i))) ArrangeBelow(object.Child(i));
    }
    // The second pass lets a part use the sizes that its children have only now been given.
    ForEachPart(object, arrange);
}

}  // namespace qm
