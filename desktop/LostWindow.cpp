#include "desktop/LostWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

namespace desktop {
namespace {

::Window watched = 0;
bool lost = false;
XErrorHandler xlibHandler = nullptr;

void quit() {
    if (std::exchange(lost, true))
        return;
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

/// The requests that SDL made before it knew, and makes at the end, fail; the window's errors are passed over.
int ignoreLostWindow(Display* display, XErrorEvent* error) {
    if (watched == 0 || error->resourceid != watched)
        return xlibHandler(display, error);
    quit();
    return 0;
}

/// A hidden window makes no requests, so only the event that it is gone tells. The rest of X's events are dropped
/// here, as they were before they were asked for.
int findDestroyed(void* /*unused*/, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT)
        return 1;
    const XEvent& happened = event->syswm.msg->msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == watched)
        quit();
    return 0;
}

} // namespace

void watchForLostWindow() {
    // Once: set again, after SDL's, it would be handed its own errors back.
    if (!xlibHandler)
        xlibHandler = XSetErrorHandler(ignoreLostWindow);
}

void quitWhenLost() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    SDL_SetEventFilter(findDestroyed, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

} // namespace desktop
