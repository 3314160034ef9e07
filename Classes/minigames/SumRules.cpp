/*
 * Draws targets by adding up crates picked at random.
 */
#include "Classes/minigames/SumRules.h"

#include "engine/core/Log.h"

#include <numeric>

namespace wobbly::sums {
namespace {

constexpr int cratesPerTarget = 3;
constexpr int cratesForFirstTarget = 8;

} // namespace

int drawTarget(std::vector<int> values, engine::Random& random) {
    // The shuffle makes the first three a random choice. Resizing also pads with zeros: {4, 7}
    // becomes {4, 7, 0} and gives 11, and an empty list gives 0.
    random.shuffle(values);
    values.resize(cratesPerTarget);
    return std::accumulate(values.begin(), values.end(), 0);
}

int drawFirstTarget(std::vector<int> values, engine::Random& random) {
    values.resize(cratesForFirstTarget);
    for (const int value : values)
        engine::logDebug("a[i] {}", value);
    return drawTarget(std::move(values), random);
}

} // namespace wobbly::sums
