#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers for the same seed with every compiler, so a run can be replayed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// A number from -1 to 1.
    float swing() { return static_cast<float>(between(-10000, 10000)) / 10000; }

    void shuffle(auto& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[below(last + 1)]);
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

/// The run's generator, seeded by the host.
Random& dice();

} // namespace engine
