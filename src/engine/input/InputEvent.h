// What the window, or a script in its place, reports. Points are in pixels from the bottom left corner of the screen.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace qm {

/// Fingers count from 0.
inline constexpr int kMousePointer = -1;

enum class PointerAction {
    Down,
    /// The mouse also moves while it is up.
    Move,
    Up,
    /// The pointer is gone: whatever it pressed is let go without a click, and it hovers over nothing.
    Cancel,
    Wheel,
};

/// A finger, or the mouse with its left button.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    int pointer = kMousePointer;
    Vec2 position{};
    /// For `Wheel`, in notches. Positive y is away from the player.
    Vec2 scroll{};
};

/// A key, a gamepad's button, or the right or middle mouse button. A second `down` without a release is the keyboard's
/// repeat.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

/// What the keyboard or an input method composed, in UTF-8.
struct TextEvent {
    std::string text;
};

/// How far the mouse moved, y up. It goes on at the edge of the screen.
struct MotionEvent {
    Vec2 delta{};
};

/// Where a gamepad's stick or trigger is now. Its buttons come as keys.
struct PadAxisEvent {
    PadAxis axis = PadAxis::LeftX;
    float value = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, MotionEvent, PadAxisEvent>;

}  // namespace qm
