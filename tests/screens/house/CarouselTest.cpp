/*
 * Swipes through the ring of five rooms and checks where it stops, what the opening tour breaks
 * and when a room plays its intro. The room in the window is recognised by a backdrop whose left
 * edge sits at zero, and a broken object by its position or its crash sound. Most tests run at
 * every rate from frameRates(), since the turning depends on time.
 */
#include "engine/input/Input.h"
#include "tests/support/HouseVisit.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr GridPoint onTheLeft{420, 40};
constexpr GridPoint onTheRight{620, 40};

/// The room that fills the window exactly, if one does.
std::optional<Room> roomInWindow(const Player& play) {
    constexpr PerRoom<std::string_view> backdrops{{"View1_bg.png", "View8_bg-ipad.png", "phase13_bg-abnormal.png",
                                                   "view_17_bg-ipad.png", "view_23_bg-ipad-01.png"}};
    for (Room room : allRooms) {
        for (const Rect& box : play.where(backdrops[room])) {
            // Between two rooms no backdrop is this close to zero, so the result is empty while
            // the ring turns.
            if (std::abs(box.left) < 0.001f)
                return room;
        }
    }
    return std::nullopt;
}

long crashes(Player& play) {
    // Drains the recorded sounds, so a second call counts the crashes since the first.
    return std::ranges::count(play.heard(), "ladder drop.mp3");
}

class CarouselTest : public testing::TestWithParam<int> {
protected:
    Player play{{.fps = GetParam()}};
};

TEST_P(CarouselTest, TheRingTurnsAndWrapsBothWaysWithoutAGap) {
    enterHouse(play);
    int room = 0;
    // Seven swipes on a ring of five cross the wrap in both directions: forwards from room 0 to 7
    // % 5 = 2, then backwards from 2 to 0.
    for (int step : {1, -1}) {
        for (int swipe = 0; swipe < 7; ++swipe) {
            play.drag(step > 0 ? onTheRight : onTheLeft, step > 0 ? onTheLeft : onTheRight);
            play.wait(0.5);
            // The added 5 keeps the remainder from going negative: one step back from room 0 gives
            // (0 - 1 + 5) % 5 = 4.
            const int next = (room + step + 5) % 5;
            // Half way through a turn two rooms share the window. The bedroom, room 0, has no lock
            // cover, so a turn from 0 to 1 shows one cover and a turn from 1 to 2 shows two.
            EXPECT_EQ(play.onScreen("black copy.png").size(), room == 0 || next == 0 ? 1 : 2);
            play.wait(0.6);
            room = next;
            EXPECT_EQ(roomInWindow(play), allRooms[room]);
        }
    }
}

TEST_P(CarouselTest, TheTourBreaksOnlyTheBedroom) {
    enterHouse(play);
    EXPECT_EQ(roomInWindow(play), Room::bedroom);
    EXPECT_EQ(play.host().sound.music, "LEVEL SCREEN .mp3");
    EXPECT_TRUE(play.sees("View2_chair-02.png"));
    EXPECT_NEAR(play.find("View1_paint.png").y, 250, 0.1);
    EXPECT_NEAR(play.find("View1_stair.png").x, 667, 0.1);

    play.wait(3);
    EXPECT_EQ(crashes(play), 1);
    EXPECT_THAT(play.where("phase13_bg-abnormal.png"), IsEmpty());
    EXPECT_NEAR(play.where("View8_object-02.png").at(0).centre().y, 580, 0.1);
    EXPECT_NEAR(play.where("view_18_frame-01.png").at(0).centre().y, 598, 0.1);
}

TEST_P(CarouselTest, ARoomPassedOverKeepsItsIntroForItsFirstVisit) {
    enterHouse(play);
    play.heard();
    // Half a second apart, the two turns put the bathroom exactly in the window on their way.
    bool passedExactly = false;
    for (int frame = 0; frame < 3 * GetParam(); ++frame) {
        if (frame == 0 || frame == GetParam() / 2) {
            // The touches go straight to the input, so this loop decides on which frame each swipe
            // lands.
            input().touchDown(0, onTheRight);
            input().touchMove(0, onTheLeft);
            input().touchUp(0, onTheLeft);
        }
        play.frame();
        passedExactly |= roomInWindow(play) == Room::bathroom;
    }
    EXPECT_EQ(passedExactly, GetParam() == 60);
    EXPECT_EQ(roomInWindow(play), Room::lampRoom);
    // One crash for the room where the ring stopped, one more below at the bathroom's first real
    // visit, and none on the return to the lamp room.
    EXPECT_EQ(crashes(play), 1);
    EXPECT_NEAR(play.where("View8_object-04.png").at(0).centre().y, 498, 0.1);

    play.drag(onTheLeft, onTheRight);
    play.wait(4);
    EXPECT_NEAR(play.find("View8_object-02.png").y, 250, 0.1);
    EXPECT_EQ(crashes(play), 1);
    swipeTo(play, Room::lampRoom);
    EXPECT_EQ(crashes(play), 0);
}

INSTANTIATE_TEST_SUITE_P(House, CarouselTest, frameRates());

TEST(House, ShortAndSteepDragsTurnNothing) {
    Player play;
    enterHouse(play);
    // The first drag covers just 41 units across; the second covers 80 across but 660 up.
    play.drag({500, 40}, {541, 40});
    play.drag({500, 40}, {580, 700});
    play.wait(1.1);
    EXPECT_EQ(roomInWindow(play), Room::bedroom);
}

TEST(House, TheRobotsFidgetWithoutWanderingOff) {
    Player play({.fps = 30});
    enterHouse(play);
    swipeTo(play, Room::workshop);
    const auto mouthOpens = [&] {
        return play.waitUntil([&] { return play.sees("machine4_mouth-off.png"); }, 3.1) &&
               play.waitUntil([&] { return play.sees("machine4_mouth-on.png"); }, 3.1);
    };
    for (int round = 0; round < 10; ++round)
        ASSERT_TRUE(mouthOpens());
    EXPECT_NEAR(play.find("machine4_body.png").x, 465, 1.5);
    play.wait(2);
    EXPECT_NEAR(play.find("machine4_body.png").x, 495, 1.5);
}

} // namespace
} // namespace wobbly
