#include "Classes/minigames/SumRules.h"

#include "engine/core/Log.h"

#include <numeric>

namespace wobbly::sums {

int drawTarget(std::vector<int> values, engine::Random& random) {
    random.shuffle(values);
    values.resize(3);
    return std::accumulate(values.begin(), values.end(), 0);
}

int drawFirstTarget(std::vector<int> values, engine::Random& random) {
    values.resize(8);
    for (const int value : values)
        engine::logDebug("a[i] {}", value);
    return drawTarget(std::move(values), random);
}

} // namespace wobbly::sums
