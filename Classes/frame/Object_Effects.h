#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Node.h"

namespace wobbly {

enum class TapEffect { none = 0, shake = 1, hop = 2, spinJump = 3, nudge = 4, tilt = 5, squash = 6 };

class Object_Effects {
public:
    /// Stops what the sprite is doing and plays the effect on it; `none` leaves it alone.
    static void Effect_Random_withtag(Node& sprite, TapEffect effect);
};

} // namespace wobbly
