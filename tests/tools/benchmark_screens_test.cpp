// Plays every screen that the benchmark measures, off-screen at a fixed seed, and holds what the renderer draws on
// each: the CPU of a frame follows the pixels it draws, so a frame that draws more than it needs shows here first.

#include "engine/graphics/Renderer.h"
#include "tools/benchmark/Walk.h"
#include "tools/rehearse/Rehearsal.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace benchmark {
namespace {

/// Screens of pixels that each screen may draw a frame: about 5 % over what it draws now, which is beside each.
const std::map<std::string, double, std::less<>> mostDrawnPerFrame{
    {"title panning", 1.86},       // 1.764
    {"title settled", 1.43},       // 1.361
    {"title without popup", 1.71}, // 1.624
    {"tour", 3.08},                // 2.924
    {"house", 0.196},              // 0.1865
    {"stroke", 1.27},              // 1.200
    {"still", 0.00055},            // 0.00052
    {"bicycle", 1.29},             // 1.222
};

/// Draws every frame as the desktop host does: on a surface that keeps its pixels, showing no frame that would
/// repeat the last. Keeps what each span drew. Every frame drawn where it changed, or from the backdrop, is drawn
/// whole again and the two compared, which changes nothing of what the next frame finds or of what is counted.
class OffscreenStage final : public Stage {
public:
    explicit OffscreenStage(const rehearse::Options& options = {}) : rehearsal_(options) {
        engine::renderer().setSkipsRepeatedFrames(true);
        engine::renderer().setChecksDamage(true);
    }

    ~OffscreenStage() override { EXPECT_EQ(engine::renderer().staleFrames(), 0); }

    void frame() override {
        rehearsal_.frame();
        rehearsal_.draw();
    }

    void begin(const Screen&) override { engine::renderer().resetTally(); }

    void end(const Screen& screen) override {
        if (screen.counted != Screen::Counted::opening)
            drawn[std::string(screen.name)] = engine::renderer().tally();
    }

    std::map<std::string, engine::DrawingTally> drawn;

private:
    rehearse::Rehearsal rehearsal_;
};

void expectWithinBounds(const std::map<std::string, engine::DrawingTally>& drawn, std::vector<std::string> screens) {
    std::vector<std::string> counted;
    for (const auto& [screen, tally] : drawn) {
        counted.push_back(screen);
        const double frames = static_cast<double>(tally.frames);
        const double perFrame = tally.drawn / frames;
        // For setting the bounds anew.
        fmt::print("{}: {} frames, {:.5f} of the screen changed a frame, {:.5f} in boxes, {:.5f} screens of pixels "
                   "drawn, {} drawn whole\n",
                   screen, tally.frames, tally.changed / frames, tally.inBoxes / frames, perFrame, tally.framesWhole);
        const auto bound = mostDrawnPerFrame.find(screen);
        ASSERT_NE(bound, mostDrawnPerFrame.end()) << screen << " has no bound";
        EXPECT_LE(perFrame, bound->second) << fmt::format(
            "{} drew {:.4f} screens of pixels a frame, over its bound of {}", screen, perFrame, bound->second);
    }
    std::ranges::sort(screens);
    EXPECT_EQ(counted, screens);
}

TEST(BenchmarkScreens, TheTitleWithItsPopupDrawsNoMoreThanItsBound) {
    OffscreenStage stage;
    walkTheTitle(stage, true);
    expectWithinBounds(stage.drawn, {"title panning", "title settled"});
}

TEST(BenchmarkScreens, TheTitleWithoutThePopupDrawsNoMoreThanItsBound) {
    const rehearse::TemporaryDirectory data;
    rehearse::Options options;
    takeTheDaysReward(data.path(), options.date, options.width, options.height);
    options.dataDirectory = data.path();
    OffscreenStage stage(options);
    walkTheTitle(stage, false);
    expectWithinBounds(stage.drawn, {"title without popup"});
}

TEST(BenchmarkScreens, TheHouseAndTheScreensOverItDrawNoMoreThanTheirBounds) {
    OffscreenStage stage;
    walkTheTitle(stage, true);
    stage.drawn.clear();
    walkTheHouse(stage);
    expectWithinBounds(stage.drawn, {"tour", "house", "stroke", "still", "bicycle"});
}

} // namespace
} // namespace benchmark
