/*
 * Plays the chair task through its three scenes, View4, View5 and phase_6, and tests each scene's
 * rules apart. The fixture's steps share one player and must run in order, as each starts in the
 * scene where the last one ended. The final test works out from two screens where paint can show,
 * and brushes only there to prove that this is enough to finish. Wood holds that map and turns it
 * into a path for the brush.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

#include "Classes/rooms/room1/View4.h"
#include "Classes/rooms/room1/View5.h"
#include "Classes/rooms/room1/phase_6.h"
#include "engine/scene/RenderTexture.h"

#include <deque>

namespace wobbly {
namespace {

using namespace room1;

class ChairTask : public testing::TestWithParam<int> {
protected:
    // Leaves the scene on the point of changing: the caller allows View5 only 0.2 seconds more.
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
        // The count carries over from one call to the next: 60 stirs here and 61 below make the
        // 121 that the mixing needs.
        stir(play, 60);
        EXPECT_THAT(play.looping(), IsEmpty());
        play.shot("chair-6-stirring");
        stir(play, 61);
        play.wait(2.3);
        EXPECT_THAT(play.heard(), Contains("O ho this is my faverait color.mp3"));
        EXPECT_EQ(play.scene(), "View5");
    }

    void paint() {
        // Two points lie on the chair, one on the edge of a slat and one off the chair in the
        // brush's way. Together they tell paint on the back from paint on the seat, over the
        // outlines or on the background.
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
        // Tried with the seat still unpainted: a tap must not bring up the cover that ends the
        // scene.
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

    // Red was poured first, so red is full and green stands at 240; poured the other way round,
    // the two give 240, 255, 0.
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
    // The house shows the chair in the colour that was mixed; the tolerance of 30 leaves room for
    // shading.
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
    // Neither this move nor the next may turn the leg or start the creak; the move to 430, 600 is
    // the first that the leg follows.
    EXPECT_EQ(Vec2(play.find("View4_Lobj02.png")), Vec2(bent));
    play.move({520, 700});
    EXPECT_THAT(play.looping(), IsEmpty());

    play.move({430, 600});
    EXPECT_THAT(play.looping(), ElementsAre("chair repair.mp3"));
    // The second finger's tap locks the touches while the first still holds the leg. The first
    // finger's release must silence the loop in spite of the lock.
    play.down(play.find("View4_Tools.png"), 1);
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty()) << "a second finger locked the touches";
}

TEST(PaintMixing, TheFirstPaintLeadsAndItTakes121Stirs) {
    // The first bucket's channel ends at 255 and the second's at 240, so blue before red gives
    // 240, 0, 255.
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
        // Kept from the previous round, to show that the mix is stored only with the last stir.
        const Color before = game.color;
        pour(play, first);
        // Stirring a single paint adds nothing to the count: these ten are followed by 120 more
        // without a result, and only the next one completes the mix.
        stir(play, 10);
        pour(play, first);
        EXPECT_FALSE(play.sees("View5_handle.png")) << "an empty bucket stays on the table";

        const GridPoint place = play.find(second);
        // A bucket let go away from the mixing bucket returns to its place within 0.4 seconds and
        // can be lifted again.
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

/// Where paint shows on the chair, a little inside its edges, in cells of a few grid units.
class Wood {
public:
    static constexpr int cell = 4;
    // The screen of 1024 by 768 units becomes 256 columns by 192 rows.
    static constexpr int columns = 1024 / cell, rows = 768 / cell;

    Wood(const Image& bare, const Image& soaked) {
        const auto soakedAt = [&](int column, int row) {
            const GridPoint point = centre(column, row);
            // Points that were blue before the soaking are left out, since their colour proves
            // nothing about paint.
            return colorAt(soaked, point) == colors::blue && colorAt(bare, point) != colors::blue;
        };
        // A cell counts only if its four neighbours are soaked too, which keeps the path off the
        // edges. The outermost rows and columns are skipped and stay false, so a step sideways
        // from a wood cell can't wrap into wood on the next row.
        for (int row = 1; row + 1 < rows; ++row) {
            for (int column = 1; column + 1 < columns; ++column)
                cells_[row * columns + column] = soakedAt(column, row) && soakedAt(column - 1, row) &&
                                                 soakedAt(column + 1, row) && soakedAt(column, row - 1) &&
                                                 soakedAt(column, row + 1);
        }
    }

    // Cell 0, 0 has its centre at 2, 2; rows count upwards from the bottom of the screen.
    static GridPoint centre(int column, int row) { return {(column + 0.5f) * cell, (row + 0.5f) * cell}; }

    /// From the cell nearest to `from`, row by row from the top, going from one stretch of wood to the next
    /// without leaving the wood.
    std::vector<GridPoint> route(GridPoint from, int rowSpacing) const {
        // The index is -1 until a first wood cell is met, so the map must hold at least one. Of
        // equally near cells the one with the lowest index wins.
        int at = -1;
        for (int i = 0; i < std::ssize(cells_); ++i) {
            if (cells_[i] &&
                (at < 0 || distance(Vec2(centreOf(i)), Vec2(from)) < distance(Vec2(centreOf(at)), Vec2(from))))
                at = i;
        }
        std::vector<GridPoint> points{centreOf(at)};
        // With a spacing of 5 the strokes lie 20 grid units apart. Starting at the highest row
        // makes the path run from the top down.
        for (int row = rows - 1; row >= 0; row -= rowSpacing) {
            for (int column = 0; column < columns; ++column) {
                if (!cells_[row * columns + column])
                    continue;
                const int first = row * columns + column;
                // Runs to the last cell of this stretch, so that one straight stroke covers it;
                // the outer loop then goes on behind it.
                while (column + 1 < columns && cells_[row * columns + column + 1])
                    ++column;
                // When the stretch begins where the brush already is, the way is empty and no
                // point is added twice.
                for (const int step : wayBetween(at, first))
                    points.push_back(centreOf(step));
                // The next way starts from the far end of the stretch, where the brush now stands.
                at = row * columns + column;
                points.push_back(centreOf(at));
            }
        }
        return points;
    }

private:
    static GridPoint centreOf(int i) { return centre(i % columns, i / columns); }

    /// The cells of the shortest way over the wood, without the first.
    std::vector<int> wayBetween(int from, int to) const {
        // A breadth-first search: -1 marks a cell not yet reached, and other values name the cell
        // it was reached from. Cells are taken in order of distance, so the first way found is a
        // shortest one.
        std::vector<int> cameFrom(cells_.size(), -1);
        std::deque<int> queue{from};
        // The start points to itself, so it counts as reached and is not entered again.
        cameFrom[from] = from;
        while (!queue.empty() && cameFrom[to] < 0) {
            const int here = queue.front();
            queue.pop_front();
            for (const int next : {here - 1, here + 1, here - columns, here + columns}) {
                if (next >= 0 && next < std::ssize(cells_) && cells_[next] && cameFrom[next] < 0) {
                    cameFrom[next] = here;
                    queue.push_back(next);
                }
            }
        }
        std::vector<int> way;
        // Walks back from the goal and puts each cell in front, which gives the way in forward
        // order. If the goal was not reached, its -1 ends the walk and the expectation below
        // fails.
        for (int step = to; step >= 0 && step != from; step = cameFrom[step])
            way.insert(way.begin(), step);
        EXPECT_EQ(cameFrom[to] >= 0, true) << "the chair is in one piece";
        return way;
    }

    std::vector<bool> cells_ = std::vector<bool>(static_cast<std::size_t>(columns) * rows);
};

TEST(ChairPainting, AChairBrushedWhereverItShowsAndNowhereElseIsFinished) {
    // Lives outside the block, so that the measuring player is gone before the playing one is
    // made.
    std::optional<Wood> wood;
    {
        Player measure;
        measure.open(&phase_6::scene);
        const Image bare = measure.screen();
        // The outlines would tint the paint beneath them, and the map accepts only the exact blue.
        for (Sprite* sprite : shownNodes<Sprite>()) {
            if (sprite->picture() == "chair-outlines.png")
                sprite->setVisible(false);
        }
        // Fills the whole paint layer at once; what then shows blue on the screen is where paint
        // can appear.
        shownNodes<RenderTexture>().at(0)->clear(colors::blue);
        wood.emplace(bare, measure.screen());
    }

    Player play;
    play.open(&phase_6::scene);
    const GridPoint brush = play.find("view_6_brush.png");
    const std::vector<GridPoint> route = wood->route({brush.x + 30, brush.y - 40}, 5);
    ASSERT_GT(route.size(), 100);
    // The first half must not be enough to finish, so the check between the halves shows that the
    // rest of the wood counts too.
    const auto halfWay = route.begin() + std::ssize(route) / 2;
    brushAlong(play, {route.begin(), halfWay});
    play.shot("chair-8-brushed-on-the-wood");
    EXPECT_EQ(game.View4_Done, Progress::toDo);
    brushAlong(play, {halfWay, route.end()});
    EXPECT_EQ(game.View4_Done, Progress::finished);
}

} // namespace
} // namespace wobbly
