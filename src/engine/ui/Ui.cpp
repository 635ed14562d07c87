/*
 * Answers what lies under a screen point, what can be seen of an object and whether it takes
 * input. Hit tests run over the list from `CollectGraphics` that drawing uses too, so they follow
 * the order and the clipping of the picture. `PointerRouter::PressTargetOf` then leads from the
 * graphic that was hit to the object that takes the press. The selection itself is kept in
 * `UiSystem`.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Walk.h"

namespace qm {
namespace {

std::vector<ShownGraphic> ScreenGraphics() { return CollectGraphics(SystemOf<UiSystem>().Roots(CanvasSpace::Screen)); }

bool IsHit(const ShownGraphic& item, Vec2 point) {
    const auto& [graphic, state] = item;
    if (!graphic->takesHits || !state.takesHits || !state.clip.Contains(point)) return false;
    const Object& object = graphic->Owner();
    // The upright world area rules out most points cheaply; the test in the object's own space
    // below is exact for a rotated rectangle as well.
    if (!WorldAreaOf(object, state.area).Contains(point)) return false;
    // Given the object's own depth, since a screen point has none.
    const Vec2 local(object.ToLocal(Vec3(point, object.Position().z)));
    return state.area.Contains(local) && graphic->Covers(state.area, local) &&
           (!state.mask || state.mask->Shows(point));
}

Ref<Object> TopmostHit(const std::vector<ShownGraphic>& shown, Vec2 point) {
    // The list runs from back to front, so the first hit from its end is the topmost.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        if (IsHit(*item, point)) return item->graphic->Owner();
    }
    return nullptr;
}

/// Whether a press on `hit` is one on `object`, and not on a control that lies within it.
bool Reaches(Ref<Object> hit, const Object& object) {
    if (!hit) return false;
    const Ref<Object> target = PointerRouter::PressTargetOf(hit);
    if (target == &object) return true;
    // A label inside a button counts for the button. A press on a button inside a panel counts for
    // the panel only if the panel takes no clicks itself.
    return hit->IsWithin(object) && !(target && target->IsWithin(object) && Ui::TakesClicks(object));
}

}  // namespace

Ref<Object> Ui::HitTest(Vec2 point) { return TopmostHit(ScreenGraphics(), point); }

Ref<Object> Ui::ClickTargetAt(Vec2 point) {
    const Ref<Object> target = PointerRouter::PressTargetOf(HitTest(point));
    // A disabled target yields nothing; the search does not go on to what lies behind it.
    return target && IsInteractable(*target) ? target : nullptr;
}

Area Ui::VisibleArea(const Object& object) {
    const std::optional<UiState> state = ScreenStateOf(object);
    if (!state || state->IsHidden()) return {};
    const Area area = WorldAreaOf(object).Intersection(state->clip).Intersection(ScreenArea());
    return area.IsEmpty() ? Area() : area;
}

std::optional<Vec2> Ui::FindPressPoint(const Object& object) {
    // Shares of the visible area, the middle first and the edges last, for objects that are partly
    // covered. An area of 100 by 50 at (10, 20) is tried at (60, 45) first.
    constexpr float kTried[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    const Area area = VisibleArea(object);
    if (area.IsEmpty()) return std::nullopt;
    // Collected once, as up to 49 points are tested against it.
    const std::vector<ShownGraphic> shown = ScreenGraphics();
    for (const float y : kTried) {
        for (const float x : kTried) {
            const Vec2 point = area.min + Vec2(x, y) * area.Size();
            if (Reaches(TopmostHit(shown, point), object)) return point;
        }
    }
    return std::nullopt;
}

bool Ui::IsInteractable(const Object& object) {
    // A control counts only on the object itself, whereas groups count all the way up to the root.
    if (const Ref<Control> control = object.Get<Control>(); control && !control->interactable) return false;
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return true;
}

bool Ui::TakesClicks(const Object& object) { return PointerRouter::HearsPresses(object) && IsInteractable(object); }

Ref<Object> Ui::Selected() { return SystemOf<UiSystem>().selected; }

void Ui::Select(Ref<Object> object) { SystemOf<UiSystem>().selected = object; }

void Ui::Arrange(Object& object) { ArrangeBelow(object); }

}  // namespace qm
