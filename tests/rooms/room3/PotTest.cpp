/*
 * Plays phase16, where nine fallen pieces are put together into a pot. PotTask places them in
 * order and follows the task back to the house, and in a second test throws pieces about with
 * repeatable random moves. Afterwards expectAllAtRestInTheRoom makes sure that none has left the
 * room or is still moving. The last test checks how a held piece behaves when its finger strays or
 * another one comes down.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room3Play.h"

#include "Classes/rooms/room3/phase16.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

using namespace room3;

constexpr float floorTop = 110;
/// A picture's box reaches beyond the piece in it.
constexpr float margin = 25;

void expectAllAtRestInTheRoom(Player& play) {
    for (int piece = 1; piece <= 9; ++piece) {
        const std::vector<Rect> boxes = play.onScreen(piecePicture(piece));
        // Exactly one box is needed before its edges are read: a hidden piece would give none.
        ASSERT_EQ(boxes.size(), 1) << piece;
        EXPECT_GT(boxes[0].left, -margin) << piece;
        EXPECT_LT(boxes[0].right, 1024 + margin) << piece;
        EXPECT_GT(boxes[0].bottom, floorTop - margin) << piece;
        play.wait(0.2);
        // Looks at the height again after 0.2 seconds. A piece that has moved by more than 3 is
        // still falling or sliding.
        EXPECT_NEAR(play.find(piecePicture(piece)).y, boxes[0].centre().y, 3) << piece;
    }
}

using PotTask = testing::TestWithParam<int>;

TEST_P(PotTask, NinePiecesMakeThePot) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::pot);
    play.wait(2);
    expectAllAtRestInTheRoom(play);
    EXPECT_THAT(play.heard(), Contains("Ooow the favrait pot is broken.mp3"));
    play.shot("pot-1-heaps");

    // Praise comes with the second, fifth and seventh piece, counted in the order of placing,
    // which here equals the piece's number.
    const std::map<int, std::string> praise{
        {2, "you are done.mp3"}, {5, "I like your work.mp3"}, {7, "the part is ready again.mp3"}};
    for (int piece = 1; piece <= 8; ++piece) {
        placePiece(play, piece);
        EXPECT_TRUE(play.sparkling("Glodstar.plist"));
        play.wait(1.1);
        std::vector<std::string> sounds{"Other Button.mp3", "Partical.mp3"};
        if (praise.contains(piece))
            sounds.push_back(praise.at(piece));
        // The whole list is compared, so a praise at the wrong piece fails as surely as a missing
        // one.
        EXPECT_EQ(play.heard(), sounds) << piece;
        EXPECT_LT(distance(play.find(piecePicture(piece)), placeInPot(piece)), 0.1);
        if (piece == 4)
            play.shot("pot-2-half");
    }
    play.tap(placeInPot(5));
    EXPECT_THAT(play.heard(), IsEmpty()) << "neither a placed piece nor an early high five";
    play.wait(1);
    // Taken with eight pieces in place, to be held against the finished pot.
    const Image pieces = play.screen();
    play.shot("pot-3-eight");

    placePiece(play, 9);
    EXPECT_TRUE(play.sees("view16_boo_finish.png"));
    EXPECT_FALSE(play.sees(piecePicture(1)));
    const Image whole = play.screen();
    // The nine pieces give way to a single picture. Its colours must match at these places, within
    // 20, so that the change does not show as a jump.
    for (const int piece : {1, 2, 3, 6})
        EXPECT_PRED3(similar, colorAt(pieces, placeInPot(piece)), colorAt(whole, placeInPot(piece)), 20) << piece;
    play.shot("pot-4-whole");
    play.wait(1.1);
    EXPECT_THAT(play.heard(), Contains("Give a hi fi i am so happy.mp3"));
    // The pot is whole, but the task does not count before the high five.
    EXPECT_EQ(game.pahse16_complated, Progress::toDo);
    play.shot("pot-5-high-five");

    room1::giveHighFive(play);
    EXPECT_FALSE(play.waitForScene("LevelScreen", 2.3));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.4));
    play.wait(3);
    EXPECT_EQ(game.pahse16_complated, Progress::celebrated);
}

TEST_P(PotTask, NoPieceCanBeShovedOrFlungOutOfTheRoom) {
    Player play({.fps = GetParam()});
    play.open(&phase16::scene);
    // The fixed seed repeats the same moves in each run, so a failure can be played again.
    Random child(8);
    for (int round = 0; round < 60; ++round) {
        const std::string piece = piecePicture(child.between(1, 9));
        // A piece thrown in an earlier round may still be out of sight above, so it gets two
        // seconds to come down.
        ASSERT_TRUE(play.waitUntil([&] { return play.sees(piece); }, 2)) << piece << " never came down";
        play.down(play.find(piece));
        // Four fast sweeps close to the floor, between y 100 and 220, press the held piece against
        // the ground and the other pieces.
        for (int shove = 0; shove < 4; ++shove)
            play.slideTo({child.between(100, 950), child.between(100, 220)}, child.between(1000, 9000));
        // Let go on the move, and away from the pot.
        const int side = child.below(2) == 0 ? 105 : 945;
        play.slideTo({side, 130}, 4000);
        play.wait(0.1);
        // Jumps straight to a new height and lets go at once, so the piece is released with speed
        // near a side wall.
        play.move({side, child.between(130, 745)});
        play.up();
    }
    play.wait(6);
    expectAllAtRestInTheRoom(play);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PotTask, frameRates());

TEST(Pot, OnePieceIsHeldAtATimeAndFallsWhenItsTouchIsLost) {
    Player play;
    play.open(&phase16::scene);
    play.wait(2);
    play.down(play.find(piecePicture(1)));
    play.slideTo({850, 600});
    // The finger leaves the area in which it can carry a piece, and the piece stays near its last
    // height of 600 instead of dropping.
    play.move({1000, 400});
    play.down(play.find(piecePicture(3)), 1);
    // Finger 1 tries to carry piece 3 up to y 550, but it must stay low because piece 1 is still
    // held.
    play.slideTo({570, 550}, 900, 1);
    play.up(1);
    EXPECT_NEAR(play.find(piecePicture(1)).y, 600, 20) << "it waits where the finger left its reach";
    EXPECT_LT(play.find(piecePicture(3)).y, 250);

    // A touch on a decoration takes the hold away from the first finger. Piece 1 must then fall
    // from about 600 to below 450 and still be free to be placed.
    play.down(play.find("view_16_photo_frame_1.png"), 1);
    play.up(1);
    play.up();
    play.wait(3);
    EXPECT_LT(play.find(piecePicture(1)).y, 450);
    placePiece(play, 1);
    EXPECT_THAT(play.heard(), Contains("Partical.mp3"));
}

} // namespace
} // namespace wobbly
