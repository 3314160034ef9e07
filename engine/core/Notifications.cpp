/*
 * Holds observers weakly, so that letting a subscription go ends the listening; posting calls the
 * live ones whose event matches, oldest first.
 */
#include "engine/core/Notifications.h"

namespace engine {

Notifications::Subscription Notifications::observe(std::string_view event, std::function<void()> callback) {
    std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
    auto subscription = std::make_shared<const Observer>(Observer{std::string(event), std::move(callback)});
    observers_.push_back(subscription);
    return subscription;
}

void Notifications::post(std::string_view event) {
    // Goes through a copy, as a callback may call observe, which changes the list.
    for (const auto& entry : std::vector(observers_)) {
        if (const auto observer = entry.lock(); observer && observer->event == event)
            observer->callback();
    }
}

} // namespace engine
