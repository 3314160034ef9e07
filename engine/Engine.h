#pragma once

#include "engine/Application.h"
#include "engine/Host.h"
#include "engine/core/Geometry.h"

#include <memory>

namespace engine {

/// Owns the services that `director()`, `audio()`, `store()` and their like give access to.
/// A host makes one, and then drives `director()` and `input()`. An OpenGL ES 2 context is current on the thread that
/// draws, from the first frame on; the engine may be made and run on another thread before that, while nothing else
/// uses it.
class Engine {
public:
    Engine(Host& host, Size surfacePixels);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void run(std::unique_ptr<Application> application);

    /// Call while the context is still current: what was painted is saved in case the context gets lost.
    void enterBackground();
    void enterForeground();
    /// Call when a new context has replaced a lost one.
    void restoreContext();

    struct Services;

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

} // namespace engine
