// An OpenGL ES 3.0 context that needs no display.
#pragma once

namespace qm::gl {

/// It is current for as long as it lives.
class WindowlessContext {
public:
    /// Throws when there is no driver.
    WindowlessContext();
    ~WindowlessContext();
    WindowlessContext(const WindowlessContext&) = delete;
    WindowlessContext& operator=(const WindowlessContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace qm::gl
