/*
 * Rides the bicycle game through a player that can measure the road as well as steer. The tests
 * cover a whole paid ride, the lanes, a hurdle, a watch and the arrow's burst of speed. Most of
 * them watch for a sound to learn that something was hit or taken, and then compare positions,
 * time or speed with what was noted just before.
 */
#include "tests/minigames/MiniGamePlayer.h"

#include "engine/core/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <limits>

namespace wobbly {
namespace {

using namespace cyclist;

class Cyclist : public MiniGamePlayer {
public:
    // Stops short of begin(), so that a test can press a button before the countdown is over.
    explicit Cyclist(Route route, const Options& options = {}) : MiniGamePlayer(options) {
        reachMiniGame(*this, MiniGame::bicycle, route);
    }

    /// Calls `turn` before each frame until the sound is heard. Returns false if it is not within `seconds`.
    [[nodiscard]] bool rideUntil(std::string_view sound, double seconds, const std::function<void()>& turn) {
        // Drops the sounds from before the ride, or an old one would end it on the first frame.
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
        // The landmark may jump back by a lap of 4096 units while it is measured. Adding a lap and
        // taking the remainder undoes that: from 50 to 3936 gives 50 - 3936 + 4096 = 210 units, or
        // 1050 a second.
        constexpr float lap = 4 * 1024;
        return std::fmod(before - landmark() + lap, lap) / 0.2F;
    }

    // Walks the tiles from left to right and stretches the covered part as long as the next one
    // starts within 0.05 of its end. Tiles at -300 to 724 and 724.03 to 1748 cover the screen.
    // Were the second to start at 725, covered would stay at 724 and the answer be false.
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
};

class BicycleRunPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(FrameRates, BicycleRunPlay, frameRates());

TEST_P(BicycleRunPlay, AGoodRiderFromTheShopIsPaidOnceAndNeverSeesAGap) {
    Cyclist play(Route::shop, {.fps = GetParam()});
    play.begin();
    int gaps = 0;
    play.playToTheEnd([&] {
        steer(play);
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
    // Lanes lie 140 units apart. The third Up finds the rider in the top one, at 610, and leaves
    // him there, though the button still sounds.
    for (const auto& [button, y] : {std::pair{"L10_Down.png", 330},
                                    {"L10_Up.png", 470},
                                    {"L10_Up.png", 610},
                                    {"L10_Up.png", 610},
                                    {"L10_Down.png", 470}}) {
        play.heard();
        play.tapOn(button);
        EXPECT_THAT(play.heard(), ElementsAre("number press.mp3"));
        EXPECT_NEAR(riderY(play), y, 0.1);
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
    // The leftmost hurdle is the one ridden into, and a centre at 200 shows it lying down.
    EXPECT_NEAR(std::ranges::min(hurdles(play), {}, &Rect::left).centre().y, 200, 1);
    EXPECT_EQ(play.score(), 1);
}

TEST(BicycleRun, AWatchGivesThreeSecondsAndSaysSoWhereItLay) {
    Cyclist play(Route::titleMenu);
    play.begin();
    int time = 0;
    // The watch that is about to be taken is the one nearest to the rider.
    Vec2 watch;
    // Time and watch are noted before the frame is run, so when the sound comes they still hold
    // the values from just before the watch was taken.
    ASSERT_TRUE(play.rideUntil("time collect.mp3", 50, [&] {
        time = play.timeLeft();
        const Vec2 rider{263, riderY(play)};
        float nearest = std::numeric_limits<float>::max();
        for (const Rect& box : play.where("L10_Watch.png")) {
            if (distance(box.centre(), rider) < nearest) {
                nearest = distance(box.centre(), rider);
                watch = box.centre();
            }
        }
        steer(play);
    }));
    EXPECT_THAT(play.timeLeft() - time, testing::AnyOf(3, 2)) << "the clock may tick in the same frame";
    EXPECT_FALSE(testing::Value(play.where("L10_Watch.png"), Contains(testing::Property(&Rect::centre, watch))));

    play.wait(0.25);
    play.shot("bicycle-watch");
    std::optional<GridPoint> note;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!note && label && label->shown() && label->text() == "+3 \n seconds")
            note = label->position();
    });
    ASSERT_TRUE(note);
    // It rises from there, 100 units in half a second; the road moves on without it.
    constexpr float frameOfRoad = 1050.0F / 30;
    EXPECT_NEAR(note->x, watch.x, frameOfRoad);
    // The label is read 0.25 seconds after the sound, half of its rise, hence 50 of the 100 units.
    EXPECT_NEAR(note->y, watch.y + 50, 10);
}

TEST(BicycleRun, AnArrowDoublesTheSpeedUntilAHurdleIsHit) {
    Cyclist play(Route::titleMenu);
    play.begin();
    play.wait(1);
    EXPECT_NEAR(play.measureSpeed(), 1050, 100);

    // Each look at the speed takes 0.2 seconds, so 200 of them give the rider at least 40 seconds
    // to come upon an arrow.
    for (int looks = 0; play.measureSpeed() < 2000; ++looks) {
        ASSERT_LT(looks, 200);
        steer(play);
    }
    EXPECT_NEAR(play.measureSpeed(), 2210, 200);
    int gaps = 0;
    ASSERT_TRUE(play.rideUntil("Cycle passing.mp3", 3, [&] {
        ram(play);
        gaps += play.roadCoversTheScreen() ? 0 : 1;
    }));
    EXPECT_EQ(gaps, 0) << "at double speed";
    play.wait(0.25);
    EXPECT_NEAR(play.measureSpeed(), 1050, 100);
}

} // namespace
} // namespace wobbly
