#pragma once

#include "engine/core/Geometry.h"

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

namespace desktop {

/// Turns the mouse and a touch screen's fingers into the engine's touches, and Escape into the back key.
class Controls {
public:
    /// The window's size is in the units of the mouse.
    void handle(const SDL_Event& event, engine::Size window);

private:
    enum class Phase { down, move, up };
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    /// The place is in shares of the window, from its top left.
    void touch(Phase phase, Pointer pointer, engine::Vec2 place);

    /// What is down, by the engine's finger number. SDL's own numbers never repeat and outgrow an int.
    std::vector<std::optional<Pointer>> fingers_;
};

} // namespace desktop
