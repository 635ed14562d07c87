// The window and its GL context. It turns the system's events into input, and keeps the running `App` up to date.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/input/InputEvent.h"

namespace qm::desktop {

class Window {
public:
    /// Throws when there is no display or no OpenGL ES 3.0.
    Window(IVec2 size, bool fullscreen);

    void Poll(const std::function<void(bool focused)>& onFocus);
    void Present();
    int RefreshRate() const;

private:
    struct Library {
        Library();
        ~Library();
    };

    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void PushPointer(PointerAction action, Vec2 scroll = {}) const;
    /// Follows the game's wishes for the mouse and for text input.
    void ApplyInputModes();
    void Measure();
    Vec2 ToScreenPoint(int x, int y) const;

    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Vec2 pixelsPerUnit{1};
    Vec2 mousePosition;
    bool isMouseCaptured = false;
    /// The system's names of the fingers that are down, each at its number.
    std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, 10> fingers;
};

}  // namespace qm::desktop
