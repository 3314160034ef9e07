#pragma once

#include "Classes/frame/Grid.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "tools/rehearse/OffscreenContext.h"
#include "tools/rehearse/SimulatedHost.h"

#include <optional>

namespace rehearse {

using wobbly::GridPoint;

/// The real game, from start-up, without a window or a sound device and on a simulated clock.
class Rehearsal {
public:
    /// Every line of the log goes to `log`, if given.
    explicit Rehearsal(const Options& options = {}, engine::LogSink log = {});
    ~Rehearsal();

    /// Frames are run without drawing the screen, unless frames are checked.
    void frame() { frame(1.0 / fps_); }
    void frame(double seconds);
    void wait(double seconds);
    /// Called after every frame from now on, whoever runs it.
    void afterEachFrame(std::function<void()> callback) { afterFrame_ = std::move(callback); }

    /// One event, then one frame.
    void down(GridPoint point, int finger = 0);
    void move(GridPoint point, int finger = 0);
    void up(int finger = 0);
    void back();
    void tap(GridPoint point);
    GridPoint fingerAt(int finger = 0) const { return fingers_.at(finger); }
    /// Pushes a scene, then runs one frame.
    void open(engine::SceneFactory factory);

    /// The class of the running scene's layer.
    std::string scene() const;
    /// The box on the grid of every visible sprite that shows this picture, on the screen or off it.
    std::vector<engine::Rect> where(std::string_view picture) const;
    /// The sounds started since this was last asked.
    std::vector<std::string> heard();
    std::vector<std::string> looping() const;
    engine::Image screen();
    /// Draws the screen, on a surface that keeps what the last frame drew. Returns whether the frame was drawn.
    bool draw();
    /// Of the frames checked, those that showed anything stale, as "frame 120 of View4".
    const std::vector<std::string>& staleFrames() const { return staleFrames_; }
    /// The "missing:" lines so far.
    const std::vector<std::string>& missing() const { return missing_; }

    /// Takes the drawing context away and gives a new one, as a phone may while the game is in the background.
    void loseContext();

    engine::Engine& engine() { return *engine_; }
    SimulatedHost& host() { return host_; }
    int fps() const { return fps_; }

private:
    int fps_;
    SimulatedHost host_;
    std::optional<OffscreenContext> context_;
    std::optional<engine::Engine> engine_;
    std::map<int, engine::Vec2> fingers_;
    std::vector<std::string> missing_;
    std::function<void()> afterFrame_;
    bool checksFrames_;
    long frames_ = 0;
    std::vector<std::string> staleFrames_;
    /// The surface's size when it was last drawn on, if it still holds what was drawn.
    std::optional<engine::Size> drawnOn_;
};

} // namespace rehearse
