// The keys, gamepad buttons and mouse buttons that the engine knows, and the gamepad's axes. Content and scripts spell
// them as they are spelled here.
#pragma once

#include <cstddef>

namespace qm {

// A gamepad's buttons are named by their place on a common pad: A below, B to the right, X to the left, Y above.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Space, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftShoulder, PadRightShoulder, PadLeftStick, PadRightStick,
    PadUp, PadDown, PadLeft, PadRight,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::MouseMiddle) + 1;

constexpr bool IsMouseButton(Key key) { return key >= Key::MouseLeft; }
constexpr bool IsPadButton(Key key) { return key >= Key::PadA && key <= Key::PadRight; }

/// Sticks go from -1 to 1, right and up; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr size_t kPadAxisCount = static_cast<size_t>(PadAxis::RightTrigger) + 1;

/// The state of something that is pressed. A press and a release within one frame are both seen.
class Press {
public:
    bool WasPressed() const { return pressed; }
    /// True for at least one frame however short the press.
    bool IsHeld() const { return down || pressed; }
    bool WasReleased() const { return released; }

    void Set(bool value) {
        if (value != down) (value ? pressed : released) = true;
        down = value;
    }
    void BeginFrame() { pressed = released = false; }
    /// Joins another way of pressing the same thing.
    void Merge(const Press& other) {
        released = (released && !other.down) || (other.released && !down);
        pressed |= other.pressed;
        down |= other.down;
    }

private:
    bool down = false;
    bool pressed = false;
    bool released = false;
};

}  // namespace qm
