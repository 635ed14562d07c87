// The player's input in this frame. Events are pushed at any time and take effect at the start of the next frame.
#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace qm {

enum class InputDevice { MouseAndKeyboard, Touch, Gamepad };

/// Either text or a key that went down or repeats.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

namespace Input {

void Push(InputEvent event);

/// K, B and 1 are the game's debug keys: they are seen only when the app runs in debug mode.
Press StateOf(Key key);
inline bool WasPressed(Key key) { return StateOf(key).WasPressed(); }
inline bool IsHeld(Key key) { return StateOf(key).IsHeld(); }
inline bool WasReleased(Key key) { return StateOf(key).WasReleased(); }

/// In order. Every `Down` is followed, sooner or later, by one `Up` or `Cancel`. A captured mouse gives none.
std::span<const PointerEvent> PointerEvents();
Vec2 MousePosition();
/// In pixels, y up.
Vec2 MouseMotion();
/// In notches.
float MouseWheel();
/// What the player touched last.
InputDevice LastDevice();

/// With a dead zone: a stick that rests a little off its middle reads 0, and the rest of its way counts from there.
float Pad(PadAxis axis);

/// Until it is released or its owner dies, keys go to `Keystrokes` and none reaches the game.
void ClaimKeyboard(const Tracked& owner);
/// Does nothing if another owner has claimed it since.
void ReleaseKeyboard(const Tracked& owner);
bool IsKeyboardClaimed();
/// What was typed in this frame for the owner of the claim, in order.
std::span<const Keystroke> Keystrokes();

/// Asks for the mouse to be hidden and held in the window, from the next frame on.
void RequestMouseCapture(bool wanted);
/// Never while the window lacks the focus or the player uses touch.
bool IsMouseCaptured();

}  // namespace Input
}  // namespace qm
