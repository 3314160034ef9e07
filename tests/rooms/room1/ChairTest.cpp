#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

#include "Classes/rooms/room1/View4.h"
#include "Classes/rooms/room1/View5.h"

namespace wobbly {
namespace {

using namespace room1;

class ChairTask : public testing::TestWithParam<int> {
protected:
    void mendLegs() {
        play.wait(0.6);
        EXPECT_THAT(play.heard(), Contains("The Chair is broken.mp3"));
        play.shot("chair-1-broken");
        straightenRightLeg(play);
        play.wait(0.6);
        EXPECT_THAT(play.heard(), ElementsAre("chair repair.mp3", "Partical.mp3", "Verry Happy.mp3"));
        EXPECT_TRUE(play.sees("View4_Robj03.png"));
        EXPECT_TRUE(play.sparkling("Glodstar.plist"));
        play.shot("chair-2-one-leg");

        straightenLeftLeg(play);
        EXPECT_THAT(play.looping(), IsEmpty());
        play.wait(1);
        EXPECT_THAT(play.heard(), Contains("thats nice shade.mp3"));
        EXPECT_TRUE(play.sees("View4_chair01Proper.png"));
        EXPECT_FALSE(play.sees("View4_chair01.png"));
        play.shot("chair-3-standing");
    }

    void mixYellow() {
        play.shot("chair-4-buckets");
        pour(play, redBucket);
        pour(play, greenBucket);
        EXPECT_FALSE(play.sees(blueBucket));
        EXPECT_TRUE(play.sees("View5_handle.png"));
        play.shot("chair-5-poured");
        stir(play, 60);
        EXPECT_THAT(play.looping(), IsEmpty());
        play.shot("chair-6-stirring");
        stir(play, 61);
        play.wait(2.3);
        EXPECT_THAT(play.heard(), Contains("O ho this is my faverait color.mp3"));
        EXPECT_EQ(play.scene(), "View5");
    }

    void paint() {
        constexpr GridPoint onBack{440, 480}, onSeat{520, 255}, slatEdge{469, 400}, besideChair{700, 380};
        const Image bare = play.screen();
        play.shot("chair-7-brush");
        paintChairBack(play);
        const Image halfPainted = play.screen();
        EXPECT_EQ(colorAt(halfPainted, onBack), yellow);
        EXPECT_PRED3(similar, colorAt(halfPainted, slatEdge), colorAt(bare, slatEdge), 30) << "it is still a chair";
        EXPECT_EQ(colorAt(halfPainted, onSeat), colorAt(bare, onSeat));
        EXPECT_EQ(colorAt(halfPainted, besideChair), colorAt(bare, besideChair)) << "the brush came this way";
        EXPECT_EQ(game.View4_Done, Progress::toDo);
        play.tap({420, 200});
        EXPECT_FALSE(play.sees("Loading_bg-ipad.png")) << "no high five is offered yet";
        play.shot("chair-8-painting");

        paintChairSeatAndLegs(play);
        EXPECT_EQ(game.View4_Done, Progress::finished);
        EXPECT_THAT(play.looping(), IsEmpty());
        play.shot("chair-9-painted");
        play.wait(0.9);
        EXPECT_EQ(play.heard().back(), "Give me a hi fi.mp3");
        EXPECT_FALSE(play.sees("view_6_brush.png"));
        play.shot("chair-a-high-five");
    }

    static constexpr Color yellow{255, 240, 0};
    Player play{{.fps = GetParam()}};
};

TEST_P(ChairTask, IsMendedMixedPaintedAndCelebrated) {
    reachTask(play, Task::chair);
    mendLegs();
    ASSERT_TRUE(play.waitForScene("View5", 0.2));
    mixYellow();
    ASSERT_TRUE(play.waitForScene("phase_6", 0.3));
    paint();
    giveHighFive(play);
    play.shot("chair-b-cover");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));

    play.wait(4);
    EXPECT_EQ(game.View4_Done, Progress::celebrated);
    EXPECT_THAT(play.heard(), Contains("Partical.mp3"));
    const GridPoint chair = brokenObject(Task::chair);
    EXPECT_PRED3(similar, play.pixel({chair.x + 5, chair.y - 7}), yellow, 30);
    play.shot("chair-c-house");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChairTask, frameRates());

TEST(ChairLegs, CreakUnderTheFingerAndRefuseToOvershoot) {
    Player play;
    play.open(&View4::scene);
    const GridPoint bent = play.find("View4_Lobj02.png");
    play.down({435, 565});
    play.move({520, 560});
    EXPECT_EQ(Vec2(play.find("View4_Lobj02.png")), Vec2(bent));
    play.move({520, 700});
    EXPECT_THAT(play.looping(), IsEmpty());

    play.move({430, 600});
    EXPECT_THAT(play.looping(), ElementsAre("chair repair.mp3"));
    play.down(play.find("View4_Tools.png"), 1);
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty()) << "a second finger locked the touches";
}

TEST(PaintMixing, TheFirstPaintLeadsAndItTakes121Stirs) {
    const struct {
        std::string_view first, second;
        Color mix;
    } mixes[] = {
        {greenBucket, redBucket, {240, 255, 0}},
        {blueBucket, redBucket, {240, 0, 255}},
        {blueBucket, greenBucket, {0, 240, 255}},
    };
    Player play;
    for (const auto& [first, second, mix] : mixes) {
        play.open(&View5::scene);
        const Color before = game.color;
        pour(play, first);
        stir(play, 10);
        pour(play, first);
        EXPECT_FALSE(play.sees("View5_handle.png")) << "an empty bucket stays on the table";

        const GridPoint place = play.find(second);
        play.drag(place, {600, 100});
        play.wait(0.4);
        EXPECT_EQ(Vec2(play.find(second)), Vec2(place));
        play.down(place);
        play.move(mixingBucket);
        play.up();

        stir(play, 120);
        EXPECT_EQ(game.color, before);
        stir(play, 1);
        EXPECT_EQ(game.color, mix);
        ASSERT_TRUE(play.waitForScene("phase_6", 0.6));
        EXPECT_THAT(play.looping(), IsEmpty());
    }
}

} // namespace
} // namespace wobbly
