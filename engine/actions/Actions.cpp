/*
 * Builds the basic actions: motion, turning, scaling, fading, picture changes and callbacks. Every
 * action here goes through `overTime`, which reads the node when the action starts, not when it is
 * built, and then turns elapsed seconds into progress. Tweens that change the node hold a
 * reference to it, so they must not be called once it is gone. Moves and jumps share `travel`,
 * which respects position changes made by others; turning, scaling, skewing and fading overwrite
 * such changes with values fixed at the start.
 */
#include "engine/actions/Actions.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

/// An action from `begin`, which reads the node and returns what to do with a progress from 0 to 1.
Action overTime(double seconds, auto begin) {
    // The action keeps its own copy of `begin` and calls it at each start, so one action can run
    // many times with separate state.
    return {seconds, [=](Playback& playback) -> Action::Tween {
                return [seconds, apply = begin(playback.node)](double elapsed) mutable {
                    // Zero seconds counts as complete, which spares `instant` a division by zero.
                    apply(seconds > 0 ? elapsed / seconds : 1.0);
                };
            }};
}

Action instant(std::function<void(Node&)> step) {
    return overTime(0, [step = std::move(step)](Node& node) { return [&node, step](double) { step(node); }; });
}

Action travel(double seconds, auto destinationFrom, float height, int jumps) {
    return overTime(seconds, [=](Node& node) {
        const Vec2 from = node.position();
        return [=, &node, to = destinationFrom(from), left = from, pushed = Vec2{}](double progress) mutable {
            // Whatever moved the node since this tween last placed it is kept as an offset. If it
            // was left at x = 50 and now stands at 60, 10 is added to this position and all later
            // ones.
            pushed += node.position() - left;
            const double hop = std::fmod(progress * jumps, 1.0);
            // A hop is a parabola, 0 at both ends and `height` in the middle: with 2 jumps,
            // progress 0.25 gives a hop of 0.5 and the full lift. No jumps give a hop of 0, hence
            // a straight move.
            const Vec2 lift{0, 4 * height * hop * (1 - hop)};
            left = lerp(from, to, static_cast<float>(progress)) + lift + pushed;
            node.setPosition(left);
        };
    });
}

Action fade(double seconds, double from, double to) {
    return overTime(seconds, [=](Node& node) {
        return [=, &node](double progress) {
            // An eased progress can leave 0 to 1, and the clamp keeps the opacity between `from`
            // and `to`.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, std::clamp(progress, 0.0, 1.0)))));
        };
    });
}

auto turning(Node& node, float from, float to) {
    return [=, &node](double progress) { node.setRotation(std::lerp(from, to, static_cast<float>(progress))); };
}

} // namespace

Action moveTo(double seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(double seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
    const auto destination = [position](Vec2) { return position; };
    return travel(seconds, destination, height, jumps);
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    const auto destination = [offset](Vec2 from) { return from + offset; };
    return travel(seconds, destination, height, jumps);
}

// From 350 to 10 degrees, the remainder of 340 is -20, so the turn runs from -10 to 10 instead of
// going back through 340 degrees.
Action rotateTo(double seconds, float degrees) {
    return overTime(seconds, [degrees](Node& node) {
        // Starting from the equal angle nearest to the goal makes the way short and the end exact.
        return turning(node, degrees + std::remainder(node.rotation() - degrees, 360.0f), degrees);
    });
}

// Both angles are fixed at the start, so two of these at once overwrite each other and do not add
// up.
Action rotateBy(double seconds, float degrees) {
    return overTime(seconds,
                    [degrees](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action scaleTo(double seconds, Vec2 scale) {
    return overTime(seconds, [scale](Node& node) {
        return [&node, scale, from = node.scale()](double progress) {
            node.setScale(lerp(from, scale, static_cast<float>(progress)));
        };
    });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action skewBy(double seconds, Vec2 degrees) {
    return overTime(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.skew()](double progress) {
            node.setSkew(from + degrees * static_cast<float>(progress));
        };
    });
}

Action fadeIn(double seconds) {
    return fade(seconds, 0, 255);
}

Action fadeOut(double seconds) {
    return fade(seconds, 255, 0);
}

// The textures are requested while the action is built, not when it starts. Without pictures the
// duration is 0 and the sprite keeps its texture.
Action animate(const std::vector<std::string>& pictures, double secondsPerFrame) {
    std::vector<TexturePtr> frames;
    frames.reserve(pictures.size());
    for (const std::string& picture : pictures)
        frames.push_back(textures().get(picture));
    const int count = static_cast<int>(frames.size());
    return overTime(count * secondsPerFrame, [frames, count](Node& node) {
        // The cast throws `std::bad_cast` at the start if the node is no sprite. With 4 frames,
        // progress 0.5 picks index 2, and progress 1 gives 4, clamped to 3. The small addend keeps
        // a product just below a whole number from picking the frame before.
        return [frames, count, &sprite = dynamic_cast<Sprite&>(node)](double progress) {
            if (count > 0)
                sprite.setTexture(frames[std::clamp(static_cast<int>(progress * count + 1e-4), 0, count - 1)]);
        };
    });
}

std::vector<std::string> numberedFrames(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = first <= last ? 1 : -1;
    // The loop ends one step beyond `last`, so both bounds are included: 3 to 1 gives 3, 2, 1, and
    // equal bounds give one name.
    for (int number = first; number != last + step; number += step)
        names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

Action tween(double seconds, std::function<void(float)> apply) {
    // The progress is passed on unclamped, so under an ease `apply` may get values below 0 or
    // above 1.
    return overTime(seconds, [apply = std::move(apply)](Node&) {
        return [apply](double progress) { apply(static_cast<float>(progress)); };
    });
}

Action delay(double seconds) {
    // The tween is empty; the duration alone holds up the next step of a sequence.
    return overTime(seconds, [](Node&) { return [](double) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
