#pragma once

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Values.h"
#include "tools/rehearse/OffscreenContext.h"
#include "tools/rehearse/SimulatedHost.h"

#include <gmock/gmock.h>

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Trace = std::vector<std::string>;

MATCHER_P(Near, point, "") {
    return distance(arg, point) < 0.01;
}

MATCHER_P(Looks, color, "") {
    return similar(arg, color, 2);
}

/// The engine without a game: a window of 100 x 80 points on 200 x 160 pixels, running one empty layer.
/// "red.png", "green.png", "blue.png" and "white.png" are squares of 20. A line of the log that the test
/// does not take with `log()` fails it.
class Stage : public testing::Test {
protected:
    static constexpr Size window{100, 80};
    static constexpr int density = 2;
    /// A power of two, so that sums of frames are exact.
    static constexpr double tick = 1.0 / 32;

    Stage();
    ~Stage() override;

    std::string resource(std::string_view name) const;
    void writeFile(std::string_view name, std::string_view bytes) const;
    void writePicture(std::string_view name, const Image& image) const;
    /// As the bake writes it: with the size of its box in picture units, whatever its pixels.
    void writePicture(std::string_view name, const Image& image, Size units) const;

    static Layer& root() { return director().runningScene()->layer(); }
    static Ptr<Scene> emptyScene() { return make<Scene>(make<Layer>()); }
    static Sprite* addSprite(std::string_view picture, Vec2 position, int zOrder = 0, Node& parent = root());

    static void frames(int count = 1);
    static void wait(double seconds) { frames(static_cast<int>(seconds / tick)); }
    static void tap(Vec2 point);

    static Image screen();
    static Color pixel(Vec2 point);
    void loseContext();

    /// The warnings and "missing:" lines since this was last asked.
    Trace log() { return std::exchange(log_, {}); }
    /// What `note` callbacks and probes have written since this was last asked.
    Trace traced() { return std::exchange(trace, {}); }
    std::function<void()> note(std::string word);

    Trace trace;
    rehearse::TemporaryDirectory resources;
    rehearse::SimulatedHost simulated{{.resourceDirectory = resources.path()}};
    std::optional<rehearse::OffscreenContext> context;
    std::optional<Engine> engine;

private:
    Trace log_;
};

/// A layer that notes every event it gets, as "name began".
class Probe final : public Layer {
public:
    Probe(std::string name, Trace& trace);
    /// A one-by-one handler, which claims every touch.
    Probe(std::string name, Trace& trace, int priority, bool swallows);

    /// Runs after each note.
    std::function<void()> then;
    Touch lastTouch;

private:
    void note(std::string_view event, const Touch& touch = {});

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override { note("moved", touch); }
    void ccTouchEnded(const Touch& touch) override { note("ended", touch); }
    void ccTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void ccTouchesBegan(const Touch& touch) override { note("began", touch); }
    void ccTouchesMoved(const Touch& touch) override { note("moved", touch); }
    void ccTouchesEnded(const Touch& touch) override { note("ended", touch); }
    void keyBackClicked() override { note("back"); }
    void update(float) override { note("update"); }
    // As a scene may: without a call of the base class.
    void onEnter() override {}

    std::string name_;
    Trace& trace_;
};

} // namespace engine
