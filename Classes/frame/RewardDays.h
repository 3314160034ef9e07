#pragma once

#include "Classes/frame/CCDate.h"

#include <optional>

namespace wobbly {

/// The daily reward is offered on the day of the first launch and the four days after it, each with its own card.
inline constexpr int rewardDayCount = 5;

/// Writes the plan to the store, without flushing it.
void planRewardDays(CCDate firstDay);
/// True once on each of the five days: the offer counts as made.
bool takeRewardOffer(CCDate today);
/// The card, 0 to 4, that the plan gives this day of the month.
std::optional<int> rewardCardOf(CCDate today);

} // namespace wobbly
