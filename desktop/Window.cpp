#include "desktop/Window.h"

#include "engine/core/Files.h"
#include "engine/graphics/Image.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

constexpr WindowSize preferredSize{1152, 768};
// Leaves room for the window's frame.
constexpr double largestShareOfDisplay = 0.92;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

WindowSize defaultSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return preferredSize;
    const double scale = std::min({1.0, largestShareOfDisplay * room.w / preferredSize.width,
                                   largestShareOfDisplay * room.h / preferredSize.height});
    return {static_cast<int>(preferredSize.width * scale), static_cast<int>(preferredSize.height * scale)};
}

WindowSize displaySize() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) != 0)
        return preferredSize;
    return {display.w, display.h};
}

engine::Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. X11 comes first: it tells of minimising.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    // Each would make every touch arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Wobbly House");
    // On X11 SDL would make an ES context through GLX, whose window keeps nothing of a frame across a swap that the
    // renderer may count on; through EGL it can keep the last frame (`SurfaceMemory`).
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");
    SDL_StopTextInput();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

void Video::findOpenGl() const {
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail("no window with OpenGL ES 2");
}

WindowSize Video::windowSize(const Options& options) const {
    // Made as large as the display, it fills the display even where no window manager makes it full screen.
    return options.fullscreen ? displaySize() : options.size.value_or(defaultSize());
}

Window::Window(const Options& options) {
    const WindowSize size = video_.windowSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Wobbly House", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        fail("no window with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(const std::string& pngPath) {
    auto icon = engine::Image::decodePng(engine::readFile(pngPath).value_or(""));
    if (!icon)
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

engine::Size Window::pixels() const {
    return measure(window_.get(), SDL_GL_GetDrawableSize);
}

engine::Size Window::size() const {
    return measure(window_.get(), SDL_GetWindowSize);
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

} // namespace desktop
