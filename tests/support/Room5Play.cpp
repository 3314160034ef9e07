/*
 * Plays the two workshop tasks by touches, through the Player that every step is handed. A task
 * repeats one small step for each tool and then needs the high five before the house comes back.
 * The steps end with a wait, so the next one finds its tool ready; calling them without those
 * pauses would grab too early.
 */
#include "tests/support/Room5Play.h"

#include "tests/support/Room1Play.h"

#include <map>

namespace wobbly {
namespace room5 {

std::string kitTool(int number) {
    return fmt::format("view_24_tool-0{}.png", number);
}

void packTool(Player& play, int number) {
    // Tools count from 1 and hollows from 0, so only numbers 1 to 7 stay within the array.
    play.drag(play.find(kitTool(number)), hollows[number - 1]);
    play.wait(0.6);
}

void waitForBelt(Player& play) {
    ASSERT_TRUE(play.waitUntil([&] { return play.looping().empty(); }));
    play.wait(0.6);
}

void carry(Player& play, std::string_view tool, const std::vector<GridPoint>& way) {
    play.down(play.find(tool));
    const auto inHand = [&] { return play.sees(tool) && distance(play.find(tool), play.fingerAt()) < 0.1; };
    const float stride = 400.0F / static_cast<float>(play.fps());
    // At 60 frames a second a stride is 6.67 units, so 110 units give 16.5, rounded up to 17 moves
    // that end exactly on the point. A point already under the finger gives no steps, and nothing
    // is divided by zero.
    for (const GridPoint point : way) {
        const Vec2 from = play.fingerAt();
        const float steps = std::ceil(distance(from, point) / stride);
        for (int step = 1; step <= static_cast<int>(steps) && inHand(); ++step)
            play.move(lerp(from, point, static_cast<float>(step) / steps));
    }
    play.up();
}

void feed(Player& play, std::string_view tool) {
    // The screwdriver goes straight to the tip of its arrow, and so passes the red machine's head.
    constexpr GridPoint arrowTip{244, 682};
    const std::map<std::string_view, std::vector<GridPoint>> ways{
        {screwdriver, {arrowTip}}, {hammer, {redMouth}}, {wrench, {yellowMouth}}, {pliers, {blueMouth}}};
    carry(play, tool, ways.at(tool));
    play.wait(1.1);
}

void feedAll(Player& play) {
    for (const std::string_view tool : {screwdriver, wrench, pliers, hammer})
        feed(play, tool);
}

} // namespace room5

using namespace room5;

void playToolKitTask(Player& play) {
    play.wait(0.6);
    for (int tool = 1; tool <= 7; ++tool)
        packTool(play, tool);
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playMachinesTask(Player& play) {
    for (int pass = 1; pass <= 2; ++pass) {
        waitForBelt(play);
        feedAll(play);
    }
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

} // namespace wobbly
