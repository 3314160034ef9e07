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
    {"title panning", 1.85},       // 1.754
    {"title settled", 1.38},       // 1.313
    {"title without popup", 1.90}, // 1.805
    {"tour", 3.08},                // 2.924
    {"house", 0.29},               // 0.2713
    {"stroke", 1.72},              // 1.633
    {"still", 0.0018},             // 0.00163
    {"bicycle", 1.29},             // 1.222
};

/// Draws every frame as the desktop host does: on a surface that keeps its pixels, showing no frame that would
/// repeat the last. Keeps what each span drew.
class OffscreenStage final : public Stage {
public:
    explicit OffscreenStage(const rehearse::Options& options = {}) : rehearsal_(options) {
        engine::renderer().setSkipsRepeatedFrames(true);
    }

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
