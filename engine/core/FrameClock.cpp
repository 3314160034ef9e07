#include "engine/core/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FrameClock::awaitFrame(double interval) {
    using Seconds = std::chrono::duration<double>;
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    const Clock::time_point last = std::exchange(last_, now);

    // Counting from when the frame was due keeps the beat; a late frame is not made up for by a hurried one.
    const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(interval));
    due_ = std::max(due_, now - step / 8) + step;
    return last == Clock::time_point() ? 0 : Seconds(now - last).count();
}

} // namespace engine
