#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <string>
#include <vector>

namespace engine {

/// Moves and jumps are displacements: several on one node add up, and a node placed elsewhere meanwhile
/// carries on from there.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, float height, int jumps);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);

/// Takes the short way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action scaleTo(double seconds, Vec2 scale);
Action scaleTo(double seconds, float scale);
Action skewBy(double seconds, Vec2 degrees);
/// From clear to opaque, and back, whatever the opacity was.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// For a sprite, which keeps the last picture.
Action animate(const std::vector<std::string>& pictures, double secondsPerFrame);
/// The names that `pattern` gives with "{}" counted from `first` to `last`, up or down.
std::vector<std::string> numberedFrames(std::string_view pattern, int first, int last);
/// Calls `apply` every frame with the share of the time that has passed.
Action tween(double seconds, std::function<void(float progress)> apply);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

Action sequence(std::same_as<Action> auto... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}

Action together(std::same_as<Action> auto... parts) {
    return together(std::vector<Action>{std::move(parts)...});
}

enum class Ease {
    none,
    backIn,
    backOut,
    backInOut,
    bounceOut,
    bounceInOut,
    exponentialIn,
    exponentialOut,
    exponentialInOut,
};

/// Nothing overshoots inside a sequence: ease its steps, not the whole.
Action eased(Ease ease, Action action);

} // namespace engine
