#include "engine/render/gl/WindowlessContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Strings.h"

namespace qm::gl {

WindowlessContext::WindowlessContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error(
            Format("cannot start OpenGL ES 3.0 without a window (EGL error {:#x})", eglGetError()));
    }
}

// The display stays open: closing it unloads the driver, which the next context would have to load again.
WindowlessContext::~WindowlessContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace qm::gl
