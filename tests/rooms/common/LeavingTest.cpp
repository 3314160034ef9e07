/*
 * Plays each task up to its last step, leaves it in one of two ways and keeps two fingers and the
 * back key busy until the house is back. The table of endings supplies the steps, and both tests
 * run over all its rows. They share mashUntilTheHouse, which reports how long the leaving took and
 * what was heard meanwhile. The sounds must be cleared and the start time taken as soon as the
 * cover shows, or the task's own ending would count as an answer to the tapping.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room2Play.h"
#include "tests/support/Room3Play.h"
#include "tests/support/Room4Play.h"
#include "tests/support/Room5Play.h"

// Every task's way out, tried by a child who goes on tapping under the cover: after the task's own ending, and after
// the back button in the middle of its last step.
namespace wobbly {
namespace {

constexpr std::string_view cover = "Loading_bg-ipad.png";
constexpr std::string_view backButton = "setting_menu.png";
constexpr GridPoint handyman{425, 305};

struct TaskEnding {
    std::string_view name;
    Task task;
    /// From the task's first frame to its last step.
    std::function<void(Player&)> toLastStep;
    /// What ends the task and starts its leaving.
    std::function<void(Player&)> lastStep;
    /// How long its ending's cover shows.
    double coverSeconds;
};

// Returns with the first finger still down, so whoever calls this must go on with that finger or
// lift it.
void stepsOfChair(Player& play) {
    room1::paintChairBackIn(play, room1::greenBucket, room1::blueBucket);
    // The brush is held, half way through the last stroke.
    play.down(play.find("view_6_brush.png"));
    play.slideTo({370, 300}, 1500);
}

// Carries on the stroke that stepsOfChair left open and lifts the finger at its end. It serves
// both as the proper ending and as painting that goes on under the cover.
void lastOfChair(Player& play) {
    for (const GridPoint point :
         {GridPoint{365, 170}, {420, 170}, {420, 300}, {540, 300}, {540, 190}, {600, 170}, {600, 300}})
        play.slideTo(point, 1500);
    play.up();
}

const TaskEnding endings[] = {
    {"Chair", Task::chair, stepsOfChair,
     [](Player& play) {
         lastOfChair(play);
         room1::giveHighFive(play);
     },
     2},
    {"StairAndBed", Task::stairAndBed,
     [](Player& play) {
         play.wait(0.7);
         room1::sawThrough(play);
         room1::sawThrough(play);
         for (int part = 1; part <= 4; ++part)
             room1::lowerBedPart(play, part);
         // Eight taps bring the bed to the brink; the ninth is the last step.
         for (int tap = 0; tap < 8; ++tap)
             room1::tapHammer(play);
     },
     room1::tapHammer, 2},
    {"Cupboard", Task::cupboard,
     [](Player& play) {
         play.wait(1.1);
         room1::chooseTube(play, "pink");
         play.drag({330, 560}, {450, 280});
     },
     room1::pressNext, 2},
    {"Bath", Task::bath,
     [](Player& play) {
         room2::lowerTub(play);
         room2::fitAllPipes(play);
     },
     room2::turnHandle, 2},
    {"Door", Task::door,
     [](Player& play) {
         room2::clearWall(play);
         room2::fitNewDoor(play);
         room2::brushDoor(play, 4, {{400, 460}, {760, 460}, {760, 300}, {440, 300}});
         play.up();
     },
     room2::finishDoor, 2},
    {"Lamp", Task::lamp,
     [](Player& play) {
         play.wait(1.1);
         room3::fitBulb(play);
         room3::fitShade(play, 2);
     },
     [](Player& play) {
         room3::pressSwitch(play);
         room1::giveHighFive(play);
     },
     2.5},
    {"Pot", Task::pot,
     [](Player& play) {
         play.wait(1.5);
         for (int piece = 1; piece <= 9; ++piece)
             room3::placePiece(play, piece);
     },
     room1::giveHighFive, 2.5},
    {"BrickWall", Task::brickWall,
     [](Player& play) {
         play.wait(1.1);
         for (const int brick : {1, 2, 3})
             room3::layBrick(play, brick);
         room3::cementWall(play);
     },
     [](Player& play) {
         room3::paintWall(play, 2);
         room1::pressNext(play);
     },
     2},
    {"Picture", Task::picture,
     [](Player& play) {
         room4::carryDrillToMark(play);
         room4::drillHole(play);
         room4::putScrewIn(play);
         room4::openCloseUp(play);
         room4::turnScrew(play);
     },
     [](Player& play) { room4::hangFrame(play, 2); }, 2},
    {"Aquarium", Task::aquarium,
     [](Player& play) {
         play.wait(1.1);
         room4::dropItem(play, 1, {600, 300});
         room4::dropItem(play, 6, {400, 300});
         room4::pressNext(play);
         room4::feedFish(play, 1);
         room4::pressNext(play);
     },
     [](Player& play) {
         room4::wipeGlass(play);
         room4::pressNext(play);
         room1::giveHighFive(play);
     },
     2.5},
    {"Floor", Task::floor,
     [](Player& play) {
         room4::reachTiles(play);
         // Lays a chequered floor in rows of four. Slots 0 to 3 get tiles 3, 4, 3, 4; from slot 4
         // on, slot / 4 shifts the pattern by one, which gives 4, 3, 4, 3.
         for (int slot = 0; slot < room4::tileSlots; ++slot)
             room4::layTile(play, 3 + (slot + slot / 4) % 2, slot);
     },
     room4::polishTiles, 2},
    {"ToolKit", Task::toolKit,
     [](Player& play) {
         play.wait(0.6);
         for (int tool = 1; tool <= 7; ++tool)
             room5::packTool(play, tool);
     },
     room1::giveHighFive, 2.5},
    {"Machines", Task::machines,
     [](Player& play) {
         // The machines have to be fed twice, each time after the belt is ready.
         for (int pass = 1; pass <= 2; ++pass) {
             room5::waitForBelt(play);
             room5::feedAll(play);
         }
     },
     room1::giveHighFive, 2.5},
};

void PrintTo(const TaskEnding& ending, std::ostream* out) {
    *out << ending.name;
}

struct Mashed {
    double seconds = 0;
    std::vector<std::string> heard;
};

/// From `start`, the moment the scene began to leave: two fingers tap and drag all over the screen, the handyman's hand
/// and the back button among it, and the back key asks to leave again, until the house is back.
Mashed mashUntilTheHouse(Player& play, double start) {
    // The back button is looked up now, while the task's scene is still there under the cover.
    std::vector<GridPoint> points{handyman, play.find(backButton)};
    // Five rows, from 80 to 680, of eight points, from 60 to 970: with the two above, 42 points.
    for (float y = 80; y < 768; y += 150) {
        for (float x = 60; x < 1024; x += 130)
            points.push_back({x, y});
    }
    Mashed mashed;
    const auto home = [&] { return play.scene() == "LevelScreen"; };
    // What the house plays as it comes back is not heard under the cover.
    const auto listen = [&] {
        for (std::string& sound : play.heard()) {
            if (!home())
                mashed.heard.push_back(std::move(sound));
        }
    };
    // Collects what sounded between the caller's clearing and the first stroke, such as the
    // chair's painting that goes on after the back button.
    listen();
    // Gives up after 8 simulated seconds, so a scene that never leaves fails the checks on scene
    // and time instead of hanging the test.
    for (std::size_t round = 0; !home() && play.host().secondsSimulated - start < 8; ++round) {
        const GridPoint at = points[round % points.size()];
        // One round has the first finger press and drag while the second presses seven points
        // further on, then lifts both. The strokes refer to this round's variables and are
        // therefore built anew each time.
        const std::vector<std::function<void()>> strokes{
            [&] { play.down(at); },
            [&] {
                play.move({at.x + 40, at.y - 30});
            },
            [&] { play.down(points[(round + 7) % points.size()], 1); },
            [&] {
                play.move({at.x + 80, at.y - 60});
            },
            [&] { play.up(1); },
            [&] { play.up(); },
            [&] {
                // Rounds 3, 7, 11 and so on end with the back key.
                if (round % 4 == 3)
                    play.back();
            },
        };
        for (const auto& stroke : strokes) {
            // Asked before every stroke, as the house can return in the middle of a round. A
            // further stroke would tap the house itself and add to the measured time.
            if (home())
                break;
            stroke();
            listen();
        }
    }
    mashed.seconds = play.host().secondsSimulated - start;
    return mashed;
}

class Leaving : public testing::TestWithParam<TaskEnding> {
protected:
    Player play;
};

TEST_P(Leaving, AfterTheEndingNothingUnderTheCoverAnswersAndItLiftsOnTime) {
    const TaskEnding& ending = GetParam();
    reachTask(play, ending.task);
    ending.toLastStep(play);
    ending.lastStep(play);
    // The clock starts when the cover is first seen, not at the last step, because some endings
    // take a while before they leave.
    ASSERT_TRUE(play.waitUntil([&] { return play.sees(cover); }, 8));
    const double start = play.host().secondsSimulated;
    play.heard();

    const Mashed mashed = mashUntilTheHouse(play, start);
    EXPECT_EQ(play.scene(), "LevelScreen");
    EXPECT_NEAR(mashed.seconds, ending.coverSeconds, 0.05);
    EXPECT_THAT(mashed.heard, IsEmpty());
    EXPECT_NE(game.progress(ending.task), Progress::toDo);
}

TEST_P(Leaving, AfterTheBackButtonNothingUnderTheCoverAnswersOrFinishesTheTask) {
    const TaskEnding& ending = GetParam();
    reachTask(play, ending.task);
    ending.toLastStep(play);
    // If the steps had already finished the task, the check at the end would say nothing about the
    // back button.
    ASSERT_EQ(game.progress(ending.task), Progress::toDo);
    // The second finger presses the button, since the first may still be holding the chair's
    // brush.
    play.down(play.find(backButton), 1);
    play.up(1);
    ASSERT_TRUE(play.sees(cover));
    const double start = play.host().secondsSimulated;
    play.heard();

    // The finger that held the brush goes on painting.
    if (ending.task == Task::chair)
        lastOfChair(play);
    const Mashed mashed = mashUntilTheHouse(play, start);
    EXPECT_EQ(play.scene(), "LevelScreen");
    // The back button's cover shows for 2 seconds in every task, also where the ending's own cover
    // takes 2.5.
    EXPECT_NEAR(mashed.seconds, 2, 0.05);
    EXPECT_THAT(mashed.heard, IsEmpty());
    EXPECT_EQ(game.progress(ending.task), Progress::toDo);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryTask, Leaving, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<TaskEnding>& row) { return std::string(row.param.name); });

} // namespace
} // namespace wobbly
