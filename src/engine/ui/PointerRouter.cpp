/*
 * Keeps one track per pointer and turns its events into hover, press, click, drag, drop and wheel
 * calls on components. Each event updates the track's position, hit-tests and refreshes the hover
 * chain before it moves, presses, scrolls or releases, since those steps read the hit and the
 * chain. A press leaves an origin that may still become a drag, and once it does the click is
 * given up. A lifted finger's track is erased, while a released mouse keeps its own and goes on
 * hovering.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/App.h"
#include "engine/ui/Ui.h"

namespace qm {
namespace {

// A share of the screen's height, so that it is about the same way for a finger on any display.
constexpr float kDragThreshold = 0.014f;

/// What was begun is always ended, even for a handler that has been switched off since.
enum class Audience { Live, All };

// Calls the method on each component of the target that implements Handler, and does nothing for a
// null target. Liveness is tested just before each call, so a component switched off by an earlier
// handler in the same round is skipped unless the audience is All.
template <class Handler>
void Send(Ref<Object> target, void (Handler::*method)(const Pointer&), const Pointer& pointer,
          Audience audience = Audience::Live) {
    if (!target) return;
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (!handler || (audience == Audience::Live && !component->IsLive())) continue;
        component->Guard(TypeName(typeid(Handler)), [&] { (handler->*method)(pointer); });
    }
}

template <class Handler>
bool HasLive(const Object& object, const auto& accepts) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* handler = dynamic_cast<const Handler*>(&object.ComponentAt(i));
        if (handler && object.ComponentAt(i).IsLive() && accepts(*handler)) return true;
    }
    return false;
}

constexpr auto kAny = [](const auto&) { return true; };

// Both tests must hold on the same object, so one that is not interactable is passed over and the
// search goes on above it. Presses differ: PressTargetOf stops at the first listener, and Press
// then drops it if it is not interactable.
template <class Handler>
Ref<Object> NearestInteractable(Ref<Object> object, const auto& accepts) {
    while (object && !(HasLive<Handler>(*object, accepts) && Ui::IsInteractable(*object))) object = object->Parent();
    return object;
}

bool Holds(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

bool PointerRouter::HearsPresses(const Object& object) {
    return HasLive<PressHandler>(object, std::mem_fn(&PressHandler::WantsPresses)) ||
           HasLive<ClickHandler>(object, kAny);
}

Ref<Object> PointerRouter::PressTargetOf(Ref<Object> hit) {
    while (hit && !HearsPresses(*hit)) hit = hit->Parent();
    return hit;
}

void PointerRouter::RouteFrame() {
    for (const PointerEvent& event : Input::PointerEvents()) Route(event);
    // Looked up only after the events are routed, since that can add or erase tracks and leave an
    // earlier iterator dangling.
    const auto mouse = std::ranges::find(tracks, kMousePointer, &Track::id);
    if (mouse == tracks.end()) return;
    if (Input::IsMouseCaptured()) {
        Route({PointerAction::Cancel, kMousePointer, mouse->position});
    } else if (Input::PointerEvents().empty()) {
        Hover(*mouse, Ui::HitTest(mouse->position));  // things move under a resting mouse
    }
}

PointerRouter::Track& PointerRouter::TrackOf(const PointerEvent& event) {
    const auto known = std::ranges::find(tracks, event.pointer, &Track::id);
    if (known != tracks.end()) return *known;
    // Starting at the event's own position makes the first delta zero, so a finger's landing does
    // not count as a move.
    return tracks.emplace_back(Track{{.id = event.pointer, .position = event.position}});
}

void PointerRouter::Route(const PointerEvent& event) {
    Track& track = TrackOf(event);
    const bool cancelled = event.action == PointerAction::Cancel;
    track.delta = event.position - std::exchange(track.position, event.position);
    track.wheel = event.scroll;
    // A cancel hits nothing, so what was hovered hears its exit first, and the release below then
    // finds neither a click nor a drop target.
    Hover(track, cancelled ? nullptr : Ui::HitTest(track.position));
    if (!cancelled && track.delta != Vec2(0)) Move(track);

    if (event.action == PointerAction::Down) Press(track);
    if (event.action == PointerAction::Wheel) {
        Send(NearestInteractable<WheelHandler>(track.hit, kAny), &WheelHandler::OnWheel, track);
    }
    if (event.action != PointerAction::Up && !cancelled) return;
    Release(track, cancelled);
    if (!cancelled && !track.IsTouch()) return;
    Hover(track, nullptr);
    std::erase_if(tracks, [&](const Track& other) { return other.id == event.pointer; });
}

void PointerRouter::Hover(Track& track, Ref<Object> hit) {
    track.hit = hit;
    std::vector<Ref<Object>> chain;
    for (Ref<Object> object = hit; object; object = object->Parent()) chain.push_back(object);
    // The new chain is stored before any handler runs. Going from a button to its sibling in the
    // same panel tells only the two buttons, because the panel is in both chains.
    const std::vector<Ref<Object>> before = std::exchange(track.hovered, chain);
    for (const Ref<Object>& object : before) {
        if (!Holds(chain, object)) Send(object, &HoverHandler::OnPointerExit, track, Audience::All);
    }
    for (const Ref<Object>& object : chain) {
        if (!Holds(before, object)) Send(object, &HoverHandler::OnPointerEnter, track);
    }
}

void PointerRouter::Press(Track& track) {
    const Ref<Object> target = PressTargetOf(track.hit);
    track.pressPosition = track.position;
    track.delta = Vec2(0);
    // The origin is the raw hit rather than the press target, so a drag can still be found above
    // something that takes no press.
    track.origin = track.hit;
    track.pressed = target && Ui::IsInteractable(*target) ? target : nullptr;
    track.mayClick = true;
    Ui::Select(track.pressed);
    // The whole chain is told, so a scroll view stops coasting even when the press itself goes to
    // a button inside it.
    for (const Ref<Object>& object : track.hovered) Send(object, &DragHandler::OnTouched, track);
    Send(track.pressed, &PressHandler::OnPointerDown, track);
}

void PointerRouter::Move(Track& track) {
    if (track.origin) TryBeginDrag(track);
    Send(track.dragged, &DragHandler::OnDrag, track);
}

// Runs on each move while the origin is set, and looks for the target anew, as WantsDrag is asked
// with the track as it now stands.
void PointerRouter::TryBeginDrag(Track& track) {
    const Vec2 travelled = track.position - track.pressPosition;
    const Ref<Object> target = NearestInteractable<DragHandler>(
        track.origin, [&](const DragHandler& handler) { return handler.WantsDrag(track); });
    if (!target) return;
    // On a screen 1000 high the pointer must be at least 14 from where it was pressed.
    const bool isFar = length(travelled) >= kDragThreshold * static_cast<float>(App::Current().screenSize.y);
    if (!isFar && !HasLive<DragHandler>(*target, std::mem_fn(&DragHandler::DragsAtOnce))) return;

    track.origin = nullptr;
    track.mayClick = false;
    // An object that loses the press to another's drag hears its release now. If it is itself the
    // drag target, it stays pressed until Release.
    if (track.pressed != target) {
        Send(std::exchange(track.pressed, nullptr), &PressHandler::OnPointerUp, track, Audience::All);
    }
    if (std::ranges::find(tracks, target, &Track::dragged) != tracks.end()) return;  // another finger has it
    track.dragged = target;
    // The first delta is the whole way since the press, so the distance spent reaching the
    // threshold is not lost. Move sends it on to OnDrag right after this.
    track.delta = travelled;
    Send(target, &DragHandler::OnBeginDrag, track);
}

void PointerRouter::Release(Track& track, bool cancelled) {
    const Ref<Object> pressed = std::exchange(track.pressed, nullptr);
    // Settled before OnPointerUp, whose handlers may rearrange the objects. Whether the target is
    // interactable is asked again after it.
    const bool isClick = track.mayClick && !cancelled && pressed && PressTargetOf(track.hit) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, track, Audience::All);
    if (isClick && Ui::IsInteractable(*pressed)) Send(pressed, &ClickHandler::OnPointerClick, track);
    if (track.dragged) {
        Send(NearestInteractable<DropHandler>(track.hit, kAny), &DropHandler::OnDrop, track);
        Send(track.dragged, &DragHandler::OnEndDrag, track, Audience::All);
    }
    track.origin = track.dragged = nullptr;
}

}  // namespace qm
