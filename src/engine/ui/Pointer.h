// What the mouse and fingers do, and the interfaces through which a component hears of it.
//
// An event goes to the object that was hit, or else to its nearest ancestor with a live handler of that kind; every
// such handler on that object hears it.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace qm {

struct Pointer {
    /// `kMousePointer`, or a finger's number.
    int id = kMousePointer;
    /// In screen pixels from the bottom left corner, which on a screen canvas is also the world position.
    Vec2 position;
    /// Since this pointer's last event; at a drag's beginning, since the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel; positive y is away from the player.
    Vec2 wheel;
    /// The topmost object under the pointer now.
    Ref<Object> hit;
    /// The object whose handlers hear this pointer's drag, once it has begun.
    Ref<Object> dragged;

    bool IsTouch() const { return id != kMousePointer; }
    Vec2 PositionIn(const Object& object) const { return Vec2(object.ToLocal(Vec3(position, 0))); }
    Vec2 DeltaIn(const Object& object) const {
        return PositionIn(object) - Vec2(object.ToLocal(Vec3(position - delta, 0)));
    }
};

/// The object that heard a pointer go down hears it go up, wherever that is, and also when something above it takes
/// the press over as a drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    /// False leaves presses to the handlers above.
    virtual bool WantsPresses() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
};

/// A press and a release on the same object, with no drag between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const Pointer&) = 0;
};

/// Heard by the object under the pointer and by all its ancestors.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// False leaves this drag to the handlers above.
    virtual bool WantsDrag(const Pointer&) const { return true; }
    /// True begins with the first movement; otherwise a little slip is still a click.
    virtual bool DragsAtOnce() const { return false; }
    /// A press landed on this object or below it, whoever takes it.
    virtual void OnTouched(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}
};

/// A drag ended over this object. It comes before the dragged object's `OnEndDrag`.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const Pointer&) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const Pointer&) = 0;
};

}  // namespace qm
