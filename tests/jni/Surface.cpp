/*
 * Gives Java a GL surface to draw on, show and read back. Renewing drops the previous context and
 * makes either one on an X window or an offscreen one, current on the calling thread. Swapping and
 * reading name no context of their own: they work on whatever is current, so they belong on the
 * thread that renewed, after it has done so.
 */
#include "tools/rehearse/OffscreenContext.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <com_dulvenhask_morvitlaqueb_Surface.h>

#include <stdexcept>
#include <vector>

namespace {

/// A window of the X server that DISPLAY names, with an OpenGL ES 2 context through EGL current on it, as a phone's
/// window would have.
class WindowContext {
public:
    WindowContext(int width, int height) {
        if (!x_)
            x_ = XOpenDisplay(nullptr);
        display_ = x_ ? eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(x_)) : EGL_NO_DISPLAY;
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
            throw std::runtime_error("no EGL display on X");
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_WINDOW_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        EGLint visualId = 0;
        // One config is asked for, and a successful call may still find none, so the count is
        // checked too. The visual id ties the config to X: the window below must be made with that
        // very visual for EGL to draw into it.
        if (!eglChooseConfig(display_, wanted, &config, 1, &found) || !found ||
            !eglGetConfigAttrib(display_, config, EGL_NATIVE_VISUAL_ID, &visualId))
            throw std::runtime_error("no EGL config for a window");
        XVisualInfo like{};
        like.visualid = static_cast<VisualID>(visualId);
        int visuals = 0;
        XVisualInfo* visual = XGetVisualInfo(x_, VisualIDMask, &like, &visuals);
        if (!visual)
            throw std::runtime_error("no visual for the EGL config");
        const ::Window root = DefaultRootWindow(x_);
        XSetWindowAttributes attributes{};
        // A window whose visual differs from its parent's cannot inherit the parent's colormap; X
        // would refuse it with BadMatch. So it gets one made for its own visual.
        attributes.colormap = XCreateColormap(x_, root, visual->visual, AllocNone);
        window_ = XCreateWindow(x_, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                                visual->depth, InputOutput, visual->visual, CWColormap, &attributes);
        XFree(visual);
        XMapWindow(x_, window_);
        // Xlib queues requests. Waiting here makes sure that the server knows the window before
        // EGL is handed its id.
        XSync(x_, False);
        surface_ = eglCreateWindowSurface(display_, config, window_, nullptr);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_))
            throw std::runtime_error("cannot draw into the window");
    }

    ~WindowContext() {
        // A context or surface that is still current is only marked for deletion, so both are
        // released first. The window goes last, once the surface on it is destroyed.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglDestroySurface(display_, surface_);
        XDestroyWindow(x_, window_);
        XSync(x_, False);
    }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

private:
    // The connection stays for the next window, as the offscreen context's display does.
    static inline Display* x_ = nullptr;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    ::Window window_ = 0;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

} // namespace

void Java_com_dulvenhask_morvitlaqueb_Surface_renew(JNIEnv*, jclass, jint width, jint height, jboolean window) {
    // The last one stays: the thread that it is current on is gone when the process ends.
    static rehearse::OffscreenContext* offscreen = nullptr;
    static WindowContext* onWindow = nullptr;
    // At most one of the two is set, and deleting a null does nothing. Both are cleared before the
    // new one is built, so if its constructor throws, the next call does not delete the old one
    // again.
    delete offscreen;
    delete onWindow;
    offscreen = nullptr;
    onWindow = nullptr;
    if (window)
        onWindow = new WindowContext(width, height);
    else
        offscreen = new rehearse::OffscreenContext(width, height);
}

void Java_com_dulvenhask_morvitlaqueb_Surface_swap(JNIEnv*, jclass) {
    eglSwapBuffers(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW));
}

jintArray Java_com_dulvenhask_morvitlaqueb_Surface_pixels(JNIEnv* env, jclass, jint width, jint height) {
    // One jint holds the four bytes of a pixel in memory order. On a little-endian machine red is
    // the lowest byte, so opaque red reads as 0xFF0000FF. The rows come as OpenGL gives them, the
    // bottom one first.
    std::vector<jint> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const jintArray array = env->NewIntArray(width * height);
    env->SetIntArrayRegion(array, 0, width * height, pixels.data());
    return array;
}
