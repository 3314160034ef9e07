#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The schedules of one node. A callback may cancel or schedule anything, itself included.
class TimerList {
public:
    struct Timer {
        /// Empty for a timer that nobody needs to find again.
        std::string key;
        std::function<void()> callback;
        /// Seconds from the start, or from the last call, to the next call.
        double wait = 0;
        /// None: it fires once.
        std::optional<double> interval;
        double elapsed = 0;
        bool counting = false;
        bool cancelled = false;
    };

    /// A timer whose key is scheduled already only takes the new times; it does not start again.
    void add(Timer timer);
    void cancel(const std::string& key);
    void cancelAll();
    bool has(const std::string& key) const { return find(key) != nullptr; }
    bool idle() const { return timers_.empty(); }

    /// Call as a frame begins: timers added later in the frame do not count its time.
    void beginFrame();
    void step(double seconds);

private:
    Timer* find(const std::string& key) const;

    // Cancelled timers stay until the end of `step`: one of them may be what is executing.
    std::vector<std::unique_ptr<Timer>> timers_;
};

} // namespace engine
