/*
 * Plays the aquarium task from stocking through feeding to wiping, then checks single behaviours
 * of its fish, items and fingers. The fixture's stock, feed and wipe must run in that order, as
 * feed and wipe each start on the screen that the step before opened with the next button. They
 * share one Player, and reading heard() uses up the sounds, so a sound checked once does not turn
 * up in a later check. The plain tests open the scene directly instead of going through the house.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room4Play.h"

#include "Classes/rooms/room4/phase_20_main.h"
#include "engine/scene/Director.h"

#include <set>
#include <utility>

namespace wobbly {
namespace {

using namespace room4;
using testing::IsSupersetOf;

/// The sprite that shows a frame of fish 1 to 5; null unless that fish has started to swim.
const Sprite* swimmer(int fish) {
    // Matching on the start of the name finds the fish whichever frame of its swim is showing. If
    // several sprites match, the last one visited is returned.
    const std::string frames = fmt::format("fish_{}_ani_", fish);
    const Sprite* found = nullptr;
    director().runningScene()->forEachNode([&](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture().starts_with(frames))
            found = sprite;
    });
    return found;
}

int dustOpacity() {
    return findProp(director().runningScene()->layer(), "view_20_dust.png")->opacity();
}

void openAquarium(Player& play) {
    play.open(&phase_20_main::scene);
    play.wait(1.1);
}

// Spreads the fish out at one height: fish 1 lands at x 220 and fish 5 at x 860, 160 apart.
void dropAllFish(Player& play) {
    for (int fish = 1; fish <= 5; ++fish)
        dropItem(play, fish, {60 + 160 * fish, 350});
}

class AquariumTask : public testing::TestWithParam<int> {
protected:
    void stock() {
        play.wait(1.1);
        EXPECT_THAT(play.heard(), Contains("let a set up an aquarium.mp3"));
        EXPECT_THAT(play.looping(), ElementsAre("aquarium bubble.mp3"));
        play.shot("aquarium-1-empty");
        for (int ornament = 6; ornament <= 14; ++ornament) {
            // The remainder gives each of the nine ornaments its own column: ornament 6 gives 12 %
            // 9 = 3 and x 504, ornament 9 gives 0 and x 240, ornament 13 gives 8 and x 944.
            dropItem(play, ornament, {240 + 88 * (ornament * 2 % 9), 300});
            // Dropped at y 300, an ornament has to end near the bottom, between about 120 and 150.
            EXPECT_NEAR(play.find(fmt::format("view_20_use_object-{}.png", ornament)).y, 135, 15.1);
            if (ornament == 8)
                play.shot("aquarium-2-ornaments");
        }
        EXPECT_THAT(play.heard(), IsSupersetOf({"Let's please them in the aquarium.mp3", "fish jump 1.mp3",
                                                "I love the aquarium & the fishes.mp3"}));
        EXPECT_FALSE(play.sees("setting_next.png")) << "ornaments alone are not enough";
        dropAllFish(play);
        play.wait(2);
        EXPECT_THAT(play.heard(), Contains("The fishes will be happy.mp3"));
        play.shot("aquarium-3-stocked");
        pressNext(play);
        EXPECT_FALSE(play.sees("view_20_panel.png"));
    }

    void feed() {
        play.shot("aquarium-4-food");
        feedFish(play, 3);
        play.shot("aquarium-5-feeding");
        // The pieces of food have come to rest at y 80 after this second and must be gone 3.5
        // seconds later.
        play.wait(1);
        EXPECT_THAT(play.heard(), Contains("fish food.mp3").Times(3));
        EXPECT_EQ(play.onScreen("view_20_fish-food.png").size(), 3);
        EXPECT_NEAR(play.find("view_20_fish-food.png").y, 80, 0.1);
        play.wait(3.5);
        EXPECT_FALSE(play.sees("view_20_fish-food.png"));
        pressNext(play);
    }

    void wipe() {
        EXPECT_EQ(dustOpacity(), 255);
        play.shot("aquarium-6-dusty");
        play.down(play.find("view_20_duster.png"));
        // At y 560 the duster is off the glass, so rubbing there must not start the wiping sound;
        // at y 260 it must.
        rub(play, {512, 560}, 20);
        EXPECT_THAT(play.looping(), Not(Contains("glass wipe.mp3")));
        rub(play, {512, 260}, 255);
        EXPECT_THAT(play.looping(), Contains("glass wipe.mp3"));
        EXPECT_THAT(play.heard(), Contains("need to clean them.mp3"));
        EXPECT_EQ(dustOpacity(), 1);
        // The dust is down to an opacity of 1, so a single further move finishes the wiping. The
        // duster and its sound must go at once, while the finger is still down.
        play.move({512, 200});
        EXPECT_FALSE(play.sees("view_20_duster.png"));
        EXPECT_THAT(play.looping(), ElementsAre("aquarium bubble.mp3"));
        play.up();
        EXPECT_EQ(game.pahse20_complated, Progress::toDo);
        pressNext(play);
    }

    Player play{{.fps = GetParam()}};
};

TEST_P(AquariumTask, IsPlayedFromItsHotspotToItsCelebration) {
    reachTask(play, Task::aquarium);
    stock();
    feed();
    wipe();
    EXPECT_THAT(play.heard(), Contains("Give me a hi fi.mp3"));
    play.shot("aquarium-7-high-five");
    // A tap elsewhere must not start the way back to the house; only the high five does.
    play.tap({800, 300});
    EXPECT_FALSE(play.sees("Loading_bg-ipad.png"));
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.6));
    play.wait(0.5);
    EXPECT_EQ(game.pahse20_complated, Progress::celebrated);
    EXPECT_THAT(play.looping(), Not(Contains("aquarium bubble.mp3")));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AquariumTask, frameRates());

TEST(Aquarium, FishBeatTheirFinsFaceTheirWayAndStayInTheWaterWhileFed) {
    Player play({.fps = 30});
    openAquarium(play);
    dropAllFish(play);
    pressNext(play);
    play.down(play.find("view_20_close.png"));

    std::set<std::string> frames;
    // The fish count from 1, so element 0 stays unused.
    std::array<float, 6> lastX{};
    for (int move = 0; move < 30 * play.fps(); ++move) {
        // At 30 frames a second this makes 900 moves. The finger stays 150 moves near x 120, then
        // 150 near x 980, and so on, which makes the fish turn round; the last term shifts it by 5
        // on every other move, so that no two moves in a row are the same.
        play.move({(move / 150 % 2 == 0 ? 120 : 980) + 5 * (move % 2), 540});
        for (int fish = 1; fish <= 5; ++fish) {
            const Sprite* sprite = swimmer(fish);
            ASSERT_TRUE(sprite);
            frames.emplace(sprite->picture());
            ASSERT_TRUE(gridRect(90, 70, 934, 400).contains(sprite->position())) << fish;
            // The exchange stores the new x and hands back the old one, so the step is negative
            // when the fish went left. On the first move the old x is just the initial zero, which
            // is why the check below skips move 0.
            const float step = sprite->position().x - std::exchange(lastX[fish], sprite->position().x);
            // Fish 1 to 3 are drawn facing left and fish 4 and 5 facing right, and a flip reverses
            // either. An unflipped fish 2 gives true != false, so it faces left and its step must
            // be negative; an unflipped fish 4 gives false and must go right.
            const bool facesLeft = (fish <= 3) != sprite->flippedX();
            ASSERT_TRUE(move == 0 || step == 0 || facesLeft == (step < 0)) << fish;
        }
    }
    // One term for the frames of each fish, 57 in all. The set drops repeats, so the sum is
    // reached only if every frame was shown at least once.
    EXPECT_EQ(frames.size(), 11 + 11 + 8 + 15 + 12);
}

TEST(Aquarium, ItemsMoveWithinTheTankOrGoBackToTheStrip) {
    Player play({.fps = 30});
    openAquarium(play);
    // At y 600 the item is above the water and returns to the strip; at y 300 it stays, and its
    // picture leaves the strip.
    dropItem(play, 6, {500, 600});
    EXPECT_FALSE(play.sees("view_20_use_object-6.png"));
    dropItem(play, 6, {500, 300});
    EXPECT_THAT(play.where("view_20_object-6.png"), IsEmpty());
    play.drag(play.find("view_20_use_object-6.png"), {800, 400});
    play.wait(0.3);
    EXPECT_NEAR(play.find("view_20_use_object-6.png").x, 800, 0.1);
    play.drag(play.find("view_20_use_object-6.png"), {800, 600});
    play.wait(0.6);
    EXPECT_FALSE(play.sees("view_20_use_object-6.png"));
    EXPECT_EQ(play.where("view_20_object-6.png").size(), 1);

    // A fish that was taken out again does not come for the food, and without it none does.
    dropAllFish(play);
    play.drag(swimmer(5)->position(), {500, 600});
    pressNext(play);
    feedFish(play, 2);
    // In the fixture's feed the food is gone after 4.5 seconds, so food still lying there after 5
    // was not eaten.
    play.wait(5);
    EXPECT_THAT(play.heard(), Not(Contains("fish food.mp3")));
    EXPECT_EQ(play.onScreen("view_20_fish-food.png").size(), 2);
}

TEST(Aquarium, QuickHandsAndSecondFingersStrandNoFish) {
    Player play({.fps = 30});
    openAquarium(play);
    for (const int fish : {1, 2}) {
        const GridPoint button = play.find(fmt::format("view_20_object-{}.png", fish));
        // Moves sideways at the button's own height, so the finger never reaches the tank, and the
        // fish must still start to swim.
        play.drag(button, {300 * fish, button.y}, 4000);
    }
    play.wait(1.2);
    EXPECT_TRUE(swimmer(1) && swimmer(2));

    play.down(play.find("view_20_object-3.png"));
    play.slideTo({500, play.fingerAt().y});
    // Finger 0 still holds fish 3 while finger 1 goes for fish 4 and finger 2 presses the next
    // button. Fingers 0 and 1 are never lifted, so neither item may be left behind on the new
    // screen.
    play.down(play.find("view_20_object-4.png"), 1);
    play.down(play.find("setting_next.png"), 2);
    play.up(2);
    play.wait(0.6);
    EXPECT_FALSE(play.sees("view_20_use_object-3.png") || play.sees("view_20_use_object-4.png"));
}

} // namespace
} // namespace wobbly
