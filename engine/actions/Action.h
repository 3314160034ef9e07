#pragma once

#include <functional>

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& node;
    /// Set when the run is stopped, which one of its own steps may do.
    bool stopped = false;
};

/// A description of a change over time. It is a value: the same one can run on any number of nodes.
struct Action {
    /// Shows the change as it is so many seconds in. The last call passes exactly the duration.
    using Tween = std::function<void(double seconds)>;

    double duration = 0;
    /// Reads the node's start state.
    std::function<Tween(Playback&)> start;
};

/// Whether a sum of frame times has got to `moment`, give or take its rounding.
constexpr bool reached(double elapsed, double moment) {
    return elapsed >= moment - 1e-5;
}

} // namespace engine
