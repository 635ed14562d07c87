/*
 * Opens the window with its GL context and turns SDL's events into the game's input. `Poll` first
 * brings the mouse and text modes in line with what the game wants, then empties SDL's queue:
 * focus goes to the caller's callback, size changes to `Measure`, and the rest to `Handle` and its
 * helpers. Input passes through one `Push`, which drops it while the app has no focus. Points
 * leave here in pixels from the bottom left corner, so `Measure` must have run before a mouse
 * position is converted.
 */
#include "engine/platform/desktop/Window.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/App.h"

namespace qm::desktop {
namespace {

// In the window's units, which on a dense display are larger than pixels.
constexpr IVec2 kSmallest{640, 360};

// Works only while the keys of a run, such as A to Z, follow each other in `Key` as they do in
// SDL.
Key Offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// By place on the keyboard, so that the movement keys lie together in every layout.
Key ToKey(SDL_Scancode code) {
    // Keys outside the runs below. The zeros are here because SDL numbers them after the nines,
    // not before the ones. Left and right Shift share one key, as do the two Controls and the two
    // Enters.
    static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
        {SDL_SCANCODE_0, Key::Alpha0},      {SDL_SCANCODE_KP_0, Key::Keypad0},
        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LSHIFT, Key::Shift},
        {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LCTRL, Key::Control},
        {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    };
    // C lies 2 after A in SDL's codes, so it gives the key 2 after `Key::A`.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Offset(Key::Alpha1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return Offset(Key::Keypad1, code - SDL_SCANCODE_KP_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Offset(Key::F1, code - SDL_SCANCODE_F1);
    const auto* found = std::ranges::find(kOthers, code, &std::pair<SDL_Scancode, Key>::first);
    // A key that is not listed is still reported, as `Key::None`.
    return found == std::end(kOthers) ? Key::None : found->second;
}

Key ToKey(SDL_GameControllerButton button) {
    static constexpr std::pair<SDL_GameControllerButton, Key> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::PadA},
        {SDL_CONTROLLER_BUTTON_B, Key::PadB},
        {SDL_CONTROLLER_BUTTON_X, Key::PadX},
        {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
        {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
        {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    };
    const auto* found = std::ranges::find(kButtons, button, &std::pair<SDL_GameControllerButton, Key>::first);
    return found == std::end(kButtons) ? Key::None : found->second;
}

/// SDL's sticks point down for positive y.
std::optional<PadAxisEvent> ToPadAxis(const SDL_ControllerAxisEvent& event) {
    // SDL's range is -32768 to 32767, so a stick gives about -1 to 1. Triggers rest at 0 and give
    // 0 to 1.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxisEvent{PadAxis::LeftX, value};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxisEvent{PadAxis::LeftY, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxisEvent{PadAxis::RightX, value};
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxisEvent{PadAxis::RightY, -value};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxisEvent{PadAxis::LeftTrigger, value};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxisEvent{PadAxis::RightTrigger, value};
        default:
            return std::nullopt;
    }
}

// What happens over a paused window is not saved up for later.
void Push(InputEvent event) {
    if (App::Current().hasFocus) Input::Push(std::move(event));
}

// A pad that is pulled out lets go of everything it held.
void ReleasePad() {
    for (size_t i = 0; i < kKeyCount; ++i) {
        // Releases are sent for every pad button, held or not, since nothing here records which
        // are down. With two pads, pulling out one lets go of the other's buttons too.
        if (IsPadButton(static_cast<Key>(i))) Push(KeyEvent{static_cast<Key>(i), false});
    }
    for (size_t i = 0; i < kPadAxisCount; ++i) Push(PadAxisEvent{static_cast<PadAxis>(i), 0});
}

// Without a display SDL falls back, silently, on a driver that shows nothing.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by the hint is accepted, even one that shows nothing; only the
    // unasked fallback counts as a missing display.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

Window::Library::Library() {
    // With both hints off, a touch is not reported a second time as a mouse event, nor a click as
    // a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The order matters: the driver's name is null until video has started, and `ShowsNothing`
    // reads it as a string.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error(
            "there is no display to open a window on. Start the game from a desktop, or check DISPLAY and "
            "WAYLAND_DISPLAY. quellmarch-drive plays without one.");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the game plays without a pad, so this may fail
}

// `library` is declared before the window and the context, so it is destroyed after them, and SDL
// is still running when they are released.
Window::Library::~Library() { SDL_Quit(); }

Window::Window(IVec2 size, bool fullscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    // SDL would ask for a depth buffer by default; the window's own surface does without.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow("Quellmarch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // A failed window leaves the context null too, so the one test below covers both, and SDL's
    // error tells which it was.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw std::runtime_error(Format("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));

    SDL_SetWindowMinimumSize(window.get(), kSmallest.x, kSmallest.y);
    // A driver that does not know -1 refuses it, and plain vertical sync is used instead.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // -1 lets a late frame through at once
    // Sets the screen size now, as no size event need come before the first frame.
    Measure();
}

void Window::Poll(const std::function<void(bool)>& onFocus) {
    // Done before the events are read, so that they arrive in the modes that the game last asked
    // for.
    ApplyInputModes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type != SDL_WINDOWEVENT) {
            Handle(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            onFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            onFocus(false);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Measure();
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && !isMouseCaptured) {
            // A mouse that has left the window no longer points at anything. While captured it has
            // no place on the screen to leave, so nothing is cancelled.
            PushPointer(PointerAction::Cancel);
        }
    }
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

int Window::RefreshRate() const {
    constexpr int kUsual = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL gives 0 for an unknown rate, and the mode starts zeroed, so a failed query ends here as
    // 60 as well.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsual;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also SIGINT and SIGTERM
            App::Current().wantsQuit = true;
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            mousePosition = ToScreenPoint(event.motion.x, event.motion.y);
            // The movement is sent apart from the position, because a captured mouse still moves
            // when its position means nothing. SDL counts y downward, so it is turned over.
            Push(MotionEvent{Vec2(event.motion.xrel, -event.motion.yrel)});
            return PushPointer(PointerAction::Move);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a smooth wheel or touchpad. The event
            // carries the last known mouse position.
            return PushPointer(PointerAction::Wheel, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Push(KeyEvent{ToKey(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                                 event.cbutton.state == SDL_PRESSED});
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxisEvent> axis = ToPadAxis(event.caxis)) Push(*axis);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is an instance id, hence the
            // different calls. SDL also sends this event for pads that were plugged in before the
            // start. The handle is not stored: SDL finds it again by id.
            SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Without this a button held while the pad is pulled out would stay down, as no
            // release would follow.
            ReleasePad();
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        default:
            return;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.scancode);
    const bool down = event.state == SDL_PRESSED;
    // The keypad's Enter counts too, since `ToKey` gives both the same key.
    const bool toggles =
        event.keysym.scancode == SDL_SCANCODE_F11 || (key == Key::Enter && (event.keysym.mod & KMOD_ALT));
    // Only the press of a toggle is kept from the game. Its release passes through, which does no
    // more than report a key as up.
    if (!down || !toggles) return Push(KeyEvent{key, down});
    // The desktop kind of fullscreen includes this bit, so the test holds for it.
    const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    // Holding the keys repeats the press; without this test the window would flip back and forth.
    if (!event.repeat) SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Updated first, because `PushPointer` sends the stored position and a click may come without
    // a motion before it.
    mousePosition = ToScreenPoint(event.x, event.y);
    // The left button is a pointer, like a finger; the right and middle ones are keys, and further
    // buttons are ignored.
    if (event.button == SDL_BUTTON_LEFT) PushPointer(down ? PointerAction::Down : PointerAction::Up);
    if (event.button == SDL_BUTTON_RIGHT) Push(KeyEvent{Key::MouseRight, down});
    if (event.button == SDL_BUTTON_MIDDLE) Push(KeyEvent{Key::MouseMiddle, down});
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Both indirect kinds of device are numbered above the direct one, so this leaves out every
    // touchpad.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const std::optional name = std::pair(event.touchId, event.fingerId);
    // A finger keeps its slot, and so its number, until it lifts. If two fingers hold 0 and 1 and
    // the first lifts, the second stays 1 and the next to come down gets 0.
    auto slot = std::ranges::find(fingers, name);
    // Only a finger coming down may take a free slot. An eleventh finds none, and its later moves
    // and lift are ignored as well.
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN) slot = std::ranges::find(fingers, decltype(name)());
    if (slot == fingers.end()) return;

    *slot = event.type == SDL_FINGERUP ? std::nullopt : name;
    const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                 : event.type == SDL_FINGERUP ? PointerAction::Up
                                                              : PointerAction::Move;
    // SDL gives fractions of the window from the top left: (0.25, 0.25) on 800 by 600 becomes
    // (200, 450).
    const Vec2 point = Vec2(event.x, 1 - event.y) * Vec2(App::Current().screenSize);
    Push(PointerEvent{action, static_cast<int>(slot - fingers.begin()), point});
}

void Window::PushPointer(PointerAction action, Vec2 scroll) const {
    Push(PointerEvent{action, kMousePointer, mousePosition, scroll});
}

void Window::ApplyInputModes() {
    // The exchange stores the new wish and returns the old one, so SDL is called only on a change,
    // and the next line already sees the new value.
    if (std::exchange(isMouseCaptured, Input::IsMouseCaptured()) != Input::IsMouseCaptured()) {
        SDL_SetRelativeMouseMode(isMouseCaptured ? SDL_TRUE : SDL_FALSE);
    }
    // An input method that stayed on would swallow the movement keys.
    if (Input::IsKeyboardClaimed() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsKeyboardClaimed() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void Window::Measure() {
    IVec2 units;
    IVec2 pixels;
    SDL_GetWindowSize(window.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    // Never below 1, so that a window without any area cannot cause a division by zero here or in
    // a camera's aspect.
    App::Current().screenSize = glm::max(pixels, 1);
    // A window of 1280 units with 2560 pixels gives 2.
    pixelsPerUnit = Vec2(App::Current().screenSize) / Vec2(glm::max(units, 1));
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    // The half moves to the middle of the unit. At 600 pixels high and one pixel per unit, y = 0
    // becomes 599.5 and y = 599 becomes 0.5, so both ends stay inside the screen.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerUnit;
    return {fromTop.x, static_cast<float>(App::Current().screenSize.y) - fromTop.y};
}

}  // namespace qm::desktop
