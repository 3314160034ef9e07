/*
 * Makes an OpenGL ES 2 context on Mesa's surfaceless EGL platform, with a pbuffer of the given
 * size to draw on. EGL binds a context to the thread that makes it current, so drawing has to stay
 * on the thread that constructed this object.
 */
#include "tools/rehearse/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace rehearse {

OffscreenContext::OffscreenContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when no configuration matches, so the count must be checked as
    // well.
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config, 1, &found) && found) {
        surface_ = eglCreatePbufferSurface(display_, config, size);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    // If a step above failed, the surface or the context is still null and ends up here.
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_))
        throw std::runtime_error("cannot get an off-screen OpenGL ES 2 context");
}

OffscreenContext::~OffscreenContext() {
    // The display stays up: it is the process's, and the next context comes much quicker for it.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The context was released first because EGL puts off destroying one that is still current.
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

} // namespace rehearse
