#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Runs the frames and keeps the stack of scenes.
///
/// A change of scene takes effect between frames. Until it has, the outgoing scene gets no more input and its
/// further requests are ignored, so a scene is left once however often it asks.
class Director {
public:
    static constexpr double longestStep = 1.0 / 20;

    void runWithScene(Ptr<Scene> scene);
    void pushScene(Ptr<Scene> scene);
    /// With a fade, the picture goes through black and no input is delivered meanwhile.
    void replaceScene(Ptr<Scene> scene, double fadeSeconds = 0);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    Scene* runningScene() const { return running_.get(); }
    bool acceptsInput() const { return running_ && !changePending() && !fade_; }

    /// One frame without its picture: input, actions, updates, timers, then a pending change of scene.
    void step(double seconds);
    /// Returns whether the screen was drawn: it may not be where it would look as it does.
    bool draw();

    /// The host calls `step` at most this often.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// While stopped, `step` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Keeps a removed node alive for the callbacks that are still to return.
    void releaseAfterFrame(Ptr<Node> node) { removed_.push_back(std::move(node)); }
    /// Lets go of every scene.
    void end();

private:
    struct Fade {
        double duration = 0;
        double elapsed = 0;
    };

    bool changePending() const { return !stack_.empty() && stack_.back() != running_; }
    void popTo(std::size_t depth);
    void advanceNodes(double seconds);
    void advanceFade(double seconds);
    void switchTo(Ptr<Scene> scene);
    void releaseRemoved();

    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> running_;
    std::optional<Fade> fade_;
    std::vector<Ptr<Node>> removed_;
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
};

Director& director();

} // namespace engine
