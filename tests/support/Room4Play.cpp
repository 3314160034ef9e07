/*
 * Plays the picture, aquarium and floor tasks. Items in the side strip may be out of reach, so
 * scrollTo brings them into view before dragFromStrip carries them off. Tools that have to be held
 * stay under a finger that is down, and rub moves it to and fro for a number of moves rather than
 * for a time. The task functions at the end chain the steps, each starting where the last one left
 * the scene.
 */
#include "tests/support/Room4Play.h"

#include "tests/support/Room1Play.h"

namespace wobbly {
namespace room4 {
namespace {

// Five times to and fro and six moves more, since rub repeats after 50 moves.
constexpr int rubsToClean = 256;

/// Straight out of the strip first, so that it hardly scrolls before the item is in hand.
void dragFromStrip(Player& play, std::string_view button, GridPoint to) {
    const GridPoint from = scrollTo(play, button);
    play.down(from);
    play.slideTo({300, from.y}, 2000);
    play.slideTo(to, 2000);
    play.wait(0.15);
    play.up();
}

void rubClean(Player& play, std::string_view tool) {
    play.down(play.find(tool));
    rub(play, {512, 260}, rubsToClean);
    play.up();
}

} // namespace

void carryDrillToMark(Player& play) {
    play.wait(1.1);
    play.drag(play.find("view_18_drill-02.png"), {660, 400});
}

void drillHole(Player& play) {
    play.down(play.find("view_18_drill-01.png"));
    // Gives looping() time to fill; without this the next wait could end at once on a list that is
    // still empty.
    play.wait(0.3);
    ASSERT_TRUE(play.waitUntil([&] { return play.looping().empty(); }));
    play.up();
    play.wait(2.1);
}

void putScrewIn(Player& play) {
    play.drag(play.find("view_18_screw_screw-01.png"), wallScrew);
    play.wait(1.1);
}

void openCloseUp(Player& play) {
    play.drag(play.find("view_18_screwdriver.png"), wallScrew);
    play.wait(1.1);
}

void turnScrew(Player& play) {
    play.tapOn("screw_ani_1.png");
    play.wait(3.7);
}

void hangFrame(Player& play, int frame) {
    play.drag(play.find(fmt::format("view_18_panel_frame-0{}.png", frame)), wallScrew);
    play.wait(0.4);
}

GridPoint scrollTo(Player& play, std::string_view button) {
    constexpr float middle = 384;
    for (int swipes = 0; swipes < 8; ++swipes) {
        // Uses where() rather than onScreen(), as the button may still be outside the screen.
        // Within 330 units of the middle, so between y = 54 and 714, it can be taken. If there is
        // no such button the loop ends and find() reports it.
        const std::vector<Rect> boxes = play.where(button);
        if (boxes.empty() || std::abs(boxes.front().centre().y - middle) < 330)
            break;
        // Beside the buttons, and at rest before it lifts, so that the strip does not coast.
        play.down({180, middle});
        // The strip follows the finger, so a button above the middle needs a slide down.
        play.slideTo({180, boxes.front().centre().y > middle ? 30 : 740}, 2000);
        play.wait(0.3);
        play.up();
        play.wait(0.4);
    }
    return play.find(button);
}

void dropItem(Player& play, int item, GridPoint at) {
    dragFromStrip(play, fmt::format("view_20_object-{}.png", item), at);
    play.wait(0.7);
}

void pressNext(Player& play) {
    play.wait(0.6);
    play.tapOn("setting_next.png");
    play.wait(1.1);
}

void rub(Player& play, GridPoint about, int moves) {
    // Goes from 156 units right of the point to 144 left of it in 25 moves, 12 units a move, and
    // back in the next 25.
    for (int move = 0; move < moves; ++move)
        play.move({about.x + 12 * static_cast<float>(std::abs(move % 50 - 25) - 12), about.y});
}

void feedFish(Player& play, int seconds) {
    play.down(play.find("view_20_close.png"));
    // Rub counts moves, so the time is turned into frames, with a quarter of a second to spare:
    // one second is 75 moves at 60 frames a second and 37 at 30.
    rub(play, {600, 540}, seconds * play.fps() + play.fps() / 4);
    play.up();
}

void wipeGlass(Player& play) {
    rubClean(play, "view_20_duster.png");
}

std::string brickPicture(int brick) {
    return fmt::format("view_21_brick0{}.png", brick);
}

void takeBreaker(Player& play) {
    play.wait(0.6);
    // The finger stays down for restOnBrick; breakBricks lifts it at the end.
    play.down(play.find("view_21_breaker-hand.png"));
}

void restOnBrick(Player& play, int brick) {
    const GridPoint at = play.find(brickPicture(brick));
    play.slideTo({at.x, at.y + 60}, 1500);
}

void breakBricks(Player& play) {
    takeBreaker(play);
    for (int brick = 1; brick <= 4; ++brick) {
        // A brick may have gone already while the breaker passed over others, and find() would
        // fail on it.
        if (!play.sees(brickPicture(brick)))
            continue;
        restOnBrick(play, brick);
        ASSERT_TRUE(play.waitUntil([&] { return !play.sees(brickPicture(brick)); }, 4));
    }
    play.up();
}

void spreadCement(Player& play) {
    play.wait(0.6);
    play.down(play.find("view_21_shovel-01.png"));
    for (const GridPoint point : {GridPoint{820, 250}, {230, 250}, {300, 440}, {760, 440}})
        play.slideTo(point);
    play.up();
}

void reachTiles(Player& play) {
    breakBricks(play);
    spreadCement(play);
    play.wait(2.7);
}

void layTile(Player& play, int design, int slot) {
    // Slots run four to a row from the top left, 184 units apart: slot 5 is column 1, row 1, at
    // (514, 396).
    dragFromStrip(play, fmt::format("view_22_panel_tiles_{}.png", design),
                  {330 + 184 * (slot % 4), 580 - 184 * (slot / 4)});
    play.wait(0.6);
}

void polishTiles(Player& play) {
    rubClean(play, "view_22_machine.png");
}

} // namespace room4

using namespace room4;

void playPictureTask(Player& play) {
    carryDrillToMark(play);
    drillHole(play);
    putScrewIn(play);
    openCloseUp(play);
    turnScrew(play);
    hangFrame(play, 2);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playAquariumTask(Player& play) {
    play.wait(1.1);
    dropItem(play, 1, {600, 300});
    dropItem(play, 6, {400, 300});
    pressNext(play);
    feedFish(play, 1);
    pressNext(play);
    wipeGlass(play);
    pressNext(play);
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playFloorTask(Player& play) {
    reachTiles(play);
    // Designs 3 and 4 make a chequerboard. Adding the row shifts the pattern: slot 0 gets 3, and
    // slot 4 below it gets 4.
    for (int slot = 0; slot < tileSlots; ++slot)
        layTile(play, 3 + (slot + slot / 4) % 2, slot);
    polishTiles(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

} // namespace wobbly
