/*
 * Runs callbacks after a delay, once or at intervals. `beginFrame` must come before `step`, since
 * it lets the timers present at that moment count. Cancelling only marks a timer; `step` removes
 * it at its end.
 */
#include "engine/actions/TimerList.h"

#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

// An empty key finds nothing, and neither does the key of a cancelled timer, which can thus be
// scheduled anew at once.
TimerList::Timer* TimerList::find(const std::string& key) const {
    const auto found =
        std::ranges::find_if(timers_, [&](const auto& timer) { return !timer->cancelled && timer->key == key; });
    return key.empty() || found == timers_.end() ? nullptr : found->get();
}

void TimerList::add(Timer timer) {
    if (Timer* known = find(timer.key)) {
        // The known timer keeps its callback and the time already elapsed. A new interval takes
        // precedence over the new wait.
        known->wait = timer.interval.value_or(timer.wait);
        known->interval = timer.interval;
    } else {
        timers_.push_back(std::make_unique<Timer>(std::move(timer)));
    }
}

void TimerList::cancel(const std::string& key) {
    if (Timer* timer = find(key))
        timer->cancelled = true;
}

void TimerList::cancelAll() {
    for (const auto& timer : timers_)
        timer->cancelled = true;
}

void TimerList::beginFrame() {
    for (const auto& timer : timers_)
        timer->counting = true;
}

void TimerList::step(double seconds) {
    // The size is read anew each time, as a callback may add timers; those are not counting yet
    // and are skipped.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.cancelled || !timer.counting)
            continue;
        timer.elapsed += seconds;
        if (!reached(timer.elapsed, timer.wait))
            continue;
        // What a frame runs over counts towards the next call, but missed calls are not made up for.
        timer.elapsed = std::min(timer.elapsed - timer.wait, seconds);
        timer.wait = timer.interval.value_or(0);
        // Settled before the callback runs, so that a timer firing for the last time can schedule
        // its own key again: `find` passes over the old entry and `add` makes a new one.
        timer.cancelled = !timer.interval;
        timer.callback();
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

} // namespace engine
