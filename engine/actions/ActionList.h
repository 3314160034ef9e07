#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

/// The actions running on one node. Any of their steps may start or stop others.
class ActionList {
public:
    void run(const Action& action, Node& node);
    void stopAll();
    int count() const;
    bool idle() const { return runs_.empty(); }

    void step(double seconds);

private:
    struct Run {
        Playback playback;
        double duration;
        Action::Tween tween;
        /// Below zero until the first frame, which shows time 0.
        double elapsed = -1;
    };

    // Stopped runs stay until the end of `step`: one of them may be what is executing.
    std::vector<std::unique_ptr<Run>> runs_;
    bool stepping_ = false;
};

} // namespace engine
