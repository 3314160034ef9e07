/*
 * Combines actions into larger ones. Sequences and repeats both become a `Chain`, which walks
 * through its steps by elapsed time and starts each one only when its turn comes. `together`
 * starts all its parts at once and feeds them the same time. The parts share the `Playback` of the
 * whole, so stopping it stops them all, even halfway through a frame.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>

namespace engine {
namespace {

using Steps = std::shared_ptr<const std::vector<Action>>;

/// Plays steps one after another, round and round, and finishes every step that a long frame passes over.
class Chain {
public:
    Chain(Steps steps, long count, Playback& playback) : steps_(std::move(steps)), count_(count), playback_(playback) {}

    // With steps of 0.1, 0.2 and 0.5 seconds, a first call at 0.4 finishes the first two and gives
    // the third 0.1. A count of 0 skips the loop, so an empty list is never indexed.
    void operator()(double elapsed) {
        while (done_ < count_ && !playback_.stopped) {
            const Action& step = (*steps_)[done_ % steps_->size()];
            // Starting late lets a step read the node as the steps before it left it. A repeated
            // action starts afresh each round.
            if (!current_)
                current_ = step.start(playback_);
            if (!reached(elapsed, stepBegan_ + step.duration)) {
                // An ease around the chain can turn time back to before this step. Finished steps
                // are not undone; this one is held at its beginning.
                current_(std::max(0.0, elapsed - stepBegan_));
                return;
            }
            current_(step.duration);
            current_ = nullptr;
            stepBegan_ += step.duration;
            ++done_;
        }
    }

private:
    Steps steps_;
    long count_;
    Playback& playback_;
    long done_ = 0;
    double stepBegan_ = 0;
    Action::Tween current_;
};

Action chain(std::vector<Action> steps, long count, double duration) {
    return {duration, [count, steps = std::make_shared<const std::vector<Action>>(std::move(steps))](
                          Playback& playback) { return Action::Tween(Chain(steps, count, playback)); }};
}

} // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration;
    // Counted before the move empties `steps`.
    const long count = std::ssize(steps);
    return chain(std::move(steps), count, duration);
}

Action repeat(Action action, int times) {
    const double duration = action.duration * times;
    return chain({std::move(action)}, times, duration);
}

Action repeatForever(Action action) {
    // A step without length uses up no time, so `Chain` would run through its huge count within a
    // single call.
    assert(action.duration > 0);
    return chain({std::move(action)}, std::numeric_limits<long>::max(), std::numeric_limits<double>::infinity());
}

Action together(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration);

    return {duration, [duration, parts = std::move(parts)](Playback& playback) -> Action::Tween {
                std::vector<std::pair<double, Action::Tween>> running;
                // Every part reads the node before any part has changed it.
                for (const Action& part : parts)
                    running.emplace_back(part.duration, part.start(playback));
                return [&playback, duration, running](double elapsed) mutable {
                    for (auto& [length, tween] : running) {
                        if (!tween || playback.stopped)
                            continue;
                        // The longest parts are not cut off, so that an ease can overshoot with them.
                        const bool over = length == 0 || (length < duration && reached(elapsed, length));
                        // With parts of 0.2 and 0.5 seconds, a call at 0.3 gives the first 0.2 for
                        // the last time and the second 0.3. Parts without length are called just
                        // once, even if no part is longer.
                        tween(over ? length : elapsed);
                        if (over)
                            tween = nullptr;
                    }
                };
            }};
}

} // namespace engine
