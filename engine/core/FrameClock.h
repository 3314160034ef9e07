#pragma once

#include <chrono>

namespace engine {

/// Paces the frames of a host that runs in real time, whatever its display does.
class FrameClock {
public:
    /// Sleeps until the next frame is due. Returns the seconds since the last one; 0 for the first.
    double awaitFrame(double interval);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_;
    Clock::time_point last_;
};

} // namespace engine
