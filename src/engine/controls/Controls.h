// What the player asks for, by name, whether through the touch controls or through mouse and keyboard.
// All of it rests while the player is not in control. Controls.bindings.yaml holds the names; an unknown one throws.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace qm::Controls {

/// "Horizontal" and "Vertical" ease towards the stick's position, within the unit circle.
/// "Mouse X" and "Mouse Y" are how far the player looked in this frame, right and up. A gamepad's left stick feeds the
/// first two and its right stick the other two; "LeftTrigger" and "RightTrigger" are its triggers, from 0 to 1.
float Axis(std::string_view name);
/// Without the easing.
float RawAxis(std::string_view name);

/// `Controls::Button("Fire1").IsHeld()`
Press Button(std::string_view name);
/// The key itself, or a touch button that stands for it.
Press Button(Key key);

/// The player is in control while any living owner says so, and the mouse is then captured.
void SetPlayerInControl(const Tracked& owner, bool inControl);
bool IsPlayerInControl();

}  // namespace qm::Controls
