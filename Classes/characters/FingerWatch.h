#pragma once

#include "Classes/characters/Characters.h"

#include <span>
#include <vector>

namespace wobbly {

/// Characters whose eyes follow a moving finger and glide back when it lifts.
class FingerWatch {
public:
    void add(Characters& character) { watchers_.push_back(&character); }
    void add(std::span<Characters* const> characters) {
        watchers_.insert(watchers_.end(), characters.begin(), characters.end());
    }

    void follow(Vec2 point) const {
        for (Characters* watcher : watchers_)
            watcher->fun_eyeRotateStart(point);
    }
    void rest() const {
        for (Characters* watcher : watchers_)
            watcher->fun_eyeRotateStop();
    }

private:
    std::vector<Characters*> watchers_;
};

} // namespace wobbly
