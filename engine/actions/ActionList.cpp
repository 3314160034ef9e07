/*
 * Keeps one node's actions going frame by frame: `run` starts a tween and queues it, `step`
 * advances the queued runs, and a stop during a step only sets flags, which the sweep at its end
 * acts on.
 */
#include "engine/actions/ActionList.h"

#include <algorithm>

namespace engine {

void ActionList::run(const Action& action, Node& node) {
    auto run = std::make_unique<Run>(Run{{node}, action.duration});
    // The tween may hold on to `playback`, so each run has its own heap object, which stays put
    // when `runs_` grows.
    run->tween = action.start(run->playback);
    runs_.push_back(std::move(run));
}

void ActionList::stopAll() {
    for (const auto& run : runs_)
        run->playback.stopped = true;
    if (!stepping_)
        runs_.clear();
}

int ActionList::count() const {
    return static_cast<int>(std::ranges::count_if(runs_, [](const auto& run) { return !run->playback.stopped; }));
}

void ActionList::step(double seconds) {
    stepping_ = true;
    // The count is taken once: runs that a tween adds wait for the next frame.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        if (run.playback.stopped)
            continue;
        run.elapsed = run.elapsed < 0 ? 0 : run.elapsed + seconds;
        const bool over = reached(run.elapsed, run.duration);
        // A duration of 0.5 with frames of 0.2 gives the tween 0, 0.2, 0.4 and then exactly 0.5.
        run.tween(over ? run.duration : run.elapsed);
        run.playback.stopped |= over;
    }
    stepping_ = false;
    std::erase_if(runs_, [](const auto& run) { return run->playback.stopped; });
}

} // namespace engine
