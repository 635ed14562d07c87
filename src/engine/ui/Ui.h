// Questions about what is on the screen canvases. None of them needs video.
#pragma once

#include "engine/scene/Object.h"

namespace qm::Ui {

/// The topmost object that takes hits at this screen point.
Ref<Object> HitTest(Vec2 point);
/// The object that a click at this point would go to.
Ref<Object> ClickTargetAt(Vec2 point);

/// The part of the object's rectangle, in screen pixels, that masks and the screen's edges leave. Empty for an object
/// that is inactive, faded out or on no screen canvas.
Area VisibleArea(const Object& object);
inline bool IsVisible(const Object& object) { return !VisibleArea(object).IsEmpty(); }
/// A screen point at which a press lands on the object or below it; nothing when it is hidden or covered.
std::optional<Vec2> FindPressPoint(const Object& object);

/// False when the object's control is disabled, or a group at or above it is not interactable.
bool IsInteractable(const Object& object);
/// It is interactable and has a live click or press handler of its own.
bool TakesClicks(const Object& object);

/// The object that took the latest press; empty when none did.
Ref<Object> Selected();
void Select(Ref<Object> object);

/// Brings layouts at and below the object up to date now, rather than at the end of the frame.
void Arrange(Object& object);

}  // namespace qm::Ui
