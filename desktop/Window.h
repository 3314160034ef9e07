#pragma once

#include "desktop/Options.h"
#include "desktop/SurfaceMemory.h"
#include "engine/core/Geometry.h"

#include <SDL.h>

#include <memory>

namespace desktop {

/// SDL's video, for as long as it lives. A window holds it too.
class Video {
public:
    /// Throws, with a line for the user, if there is no display.
    Video();
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// In the units of the mouse: as the options ask, or else as large as suits the display.
    WindowSize windowSize(const Options& options) const;
    /// Throws, with a line for the user, if there is plainly no OpenGL for a window, which is quicker to find out
    /// than by making one.
    void findOpenGl() const;
};

/// The game's window, with an OpenGL ES 2 context that is current for as long as it lives.
class Window {
public:
    /// Throws, with a line for the user, if there is no display or no OpenGL.
    explicit Window(const Options& options);

    void setIcon(const std::string& pngPath);
    /// What is drawn into. On a dense display it is larger than `size`.
    engine::Size pixels() const;
    /// In the units of the mouse.
    engine::Size size() const;
    bool minimised() const;
    void present() {
        SDL_GL_SwapWindow(window_.get());
        surfaceMemory_.shown();
    }
    /// For the renderer, before each frame: how old the pixels that the window's surface holds are.
    int surfaceAge() { return surfaceMemory_.age(); }
    /// What the window showed may be gone, as when it was resized or uncovered.
    void forgetSurface() { surfaceMemory_.forget(); }

private:
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    SurfaceMemory surfaceMemory_;
};

} // namespace desktop
