#pragma once

#include "engine/core/Random.h"

#include <vector>

/// The numbers that the number pile asks for.
namespace wobbly::sums {

/// The sum of three of the values, or of all if there are fewer: always a number that can be made.
int drawTarget(std::vector<int> values, engine::Random& random);
/// A new board's target is drawn from its first eight crates.
int drawFirstTarget(std::vector<int> values, engine::Random& random);

} // namespace wobbly::sums
