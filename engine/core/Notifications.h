#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Posted when a new drawing context has replaced a lost one.
inline constexpr std::string_view comeToForegroundEvent = "event_come_to_foreground";
/// Posted when the game leaves the front, from where it may never come back.
inline constexpr std::string_view comeToBackgroundEvent = "event_come_to_background";

/// Named events, for whoever cares to listen.
class Notifications {
public:
    struct Observer {
        std::string event;
        std::function<void()> callback;
    };
    /// Listening ends when this is let go.
    using Subscription = std::shared_ptr<const Observer>;

    [[nodiscard]] Subscription observe(std::string_view event, std::function<void()> callback);
    void post(std::string_view event);

private:
    std::vector<std::weak_ptr<const Observer>> observers_;
};

Notifications& notifications();

} // namespace engine
