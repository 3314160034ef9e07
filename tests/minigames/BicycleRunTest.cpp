#include "tests/minigames/MiniGamePlayer.h"

#include "engine/core/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <algorithm>

namespace wobbly {
namespace {

class Cyclist : public MiniGamePlayer {
public:
    explicit Cyclist(Route route, const Options& options = {}) : MiniGamePlayer(options) {
        reachMiniGame(*this, MiniGame::bicycle, route);
    }

    float riderY() const { return find("Character (2).png").y; }
    std::vector<Rect> hurdles() const { return whereNumbered("L10_Hurdle_{}.png", 4); }

    /// Looks at the screen and presses at most one button: away from a hurdle, or else towards a prize.
    void steer() {
        const int lane = laneOf(riderY());
        const std::optional<int> blocked = laneOfNearest(hurdles());
        std::vector<Rect> prizes = where("L10_Watch.png");
        std::ranges::copy(where("L10_aRROW.png"), std::back_inserter(prizes));

        int wanted = laneOfNearest(prizes).value_or(lane);
        if (wanted == blocked)
            wanted = lane != blocked ? lane : lane == 1 ? 0 : 1;
        headFor(wanted);
    }

    void ram() {
        if (const std::optional<int> lane = laneOfNearest(hurdles()))
            headFor(*lane);
    }

    /// Calls `turn` before each frame until the sound is heard. Returns false if it is not within `seconds`.
    [[nodiscard]] bool rideUntil(std::string_view sound, double seconds, const std::function<void()>& turn) {
        heard();
        for (int frames = 0; frames < seconds * fps(); ++frames) {
            turn();
            frame();
            if (testing::Value(heard(), Contains(sound)))
                return true;
        }
        return false;
    }

    /// Grid units a second, over the next few frames.
    float measureSpeed() {
        const auto landmark = [&] { return where("Bicycle_bg.png").at(0).left; };
        const float before = landmark();
        wait(0.2);
        constexpr float lap = 4 * 1024;
        return std::fmod(before - landmark() + lap, lap) / 0.2F;
    }

    bool roadCoversTheScreen() const {
        std::vector<Rect> tiles = where("Bicycle_bg.png");
        std::ranges::sort(tiles, {}, &Rect::left);
        float covered = 0;
        for (const Rect& tile : tiles) {
            if (tile.left <= covered + 0.05F)
                covered = std::max(covered, tile.right);
        }
        return covered >= 1024;
    }

private:
    void headFor(int lane) {
        if (const int by = lane - laneOf(riderY()))
            tapOn(by > 0 ? "L10_Up.png" : "L10_Down.png");
    }

    static int laneOf(float y) { return static_cast<int>((y - 240) / 150); }

    static std::optional<int> laneOfNearest(std::vector<Rect> things) {
        std::erase_if(things, [](const Rect& box) { return box.right < 180 || box.left > 1024; });
        if (things.empty())
            return std::nullopt;
        return laneOf(std::ranges::min(things, {}, &Rect::left).centre().y);
    }
};

class BicycleRunPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(FrameRates, BicycleRunPlay, frameRates());

TEST_P(BicycleRunPlay, AGoodRiderFromTheShopIsPaidOnceAndNeverSeesAGap) {
    Cyclist play(Route::shop, {.fps = GetParam()});
    play.begin();
    int gaps = 0;
    play.playToTheEnd([&] {
        play.steer();
        gaps += play.roadCoversTheScreen() ? 0 : 1;
    });
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(store().getInt("PlayareaHighScore"), play.score());
    play.collectReward("bicycle-reward");
}

TEST(BicycleRun, TheButtonsWorkFromTheStartAndStopAtTheEdges) {
    Cyclist play(Route::titleMenu);
    play.tap(gridCentre);
    play.tapOn("L10_Up.png");
    play.sitThroughCountdown();
    for (const auto& [button, y] : {std::pair{"L10_Down.png", 330},
                                    {"L10_Up.png", 470},
                                    {"L10_Up.png", 610},
                                    {"L10_Up.png", 610},
                                    {"L10_Down.png", 470}}) {
        play.heard();
        play.tapOn(button);
        EXPECT_THAT(play.heard(), ElementsAre("number press.mp3"));
        EXPECT_NEAR(play.riderY(), y, 0.1);
        EXPECT_NEAR(play.find("Bicycle_Tyre_Both.png").y, y - 60, 0.1);
        play.shot("bicycle-lane-" + std::to_string(y));
    }
}

TEST(BicycleRun, AHurdleFallsOnceAndStillCounts) {
    Cyclist play(Route::titleMenu);
    play.begin();
    play.heard();
    play.wait(1.4);
    play.shot("bicycle-hurdle");
    play.wait(1.2);
    EXPECT_THAT(play.heard(), ElementsAre("Cycle passing.mp3"));
    EXPECT_NEAR(std::ranges::min(play.hurdles(), {}, &Rect::left).centre().y, 200, 1);
    EXPECT_EQ(play.score(), 1);
}

TEST(BicycleRun, AWatchGivesThreeSecondsAndSaysSoWhereItLay) {
    Cyclist play(Route::titleMenu);
    play.begin();
    int time = 0;
    ASSERT_TRUE(play.rideUntil("time collect.mp3", 50, [&] {
        time = play.timeLeft();
        play.steer();
    }));
    EXPECT_THAT(play.timeLeft() - time, testing::AnyOf(3, 2)) << "the clock may tick in the same frame";

    play.wait(0.25);
    play.shot("bicycle-watch");
    std::optional<GridPoint> note;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!note && label && label->shown() && label->text() == "+3 \n seconds")
            note = label->position();
    });
    ASSERT_TRUE(note);
    EXPECT_NEAR(note->x, 263, 150);
    EXPECT_NEAR(note->y, play.riderY() + 30, 30);
}

TEST(BicycleRun, AnArrowDoublesTheSpeedUntilAHurdleIsHit) {
    Cyclist play(Route::titleMenu);
    play.begin();
    play.wait(1);
    EXPECT_NEAR(play.measureSpeed(), 1050, 100);

    for (int looks = 0; play.measureSpeed() < 2000; ++looks) {
        ASSERT_LT(looks, 200);
        play.steer();
    }
    EXPECT_NEAR(play.measureSpeed(), 2210, 200);
    ASSERT_TRUE(play.rideUntil("Cycle passing.mp3", 3, [&] { play.ram(); }));
    play.wait(0.25);
    EXPECT_NEAR(play.measureSpeed(), 1050, 100);
}

} // namespace
} // namespace wobbly
