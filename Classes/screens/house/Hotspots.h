#pragma once

#include "Classes/screens/house/House.h"

#include <optional>

namespace wobbly {

/// The task that a tap at this point of the window opens, of those that are still to do and not open already.
std::optional<Task> hotspotAt(const House& house, Vec2 tap);
bool lockAt(const House& house, Vec2 tap);

} // namespace wobbly
