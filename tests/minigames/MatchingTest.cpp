/*
 * Tests the matching game's grouping on small piles written as letters, then the real game: a
 * whole paid play at several frame rates, and a single match followed from the tap until the pile
 * is full again. The screen is read back as blocks and groups, so the taps go where the pile of
 * the moment offers a group of the wanted size.
 */
#include "Classes/minigames/MatchingRules.h"

#include "engine/core/Store.h"
#include "tests/minigames/MiniGamePlayer.h"

#include <set>

namespace wobbly {
namespace {

using namespace matcher;
using matching::Block;
using testing::UnorderedElementsAre;

/// A settled pile with a letter for each colour; blocks are numbered in reading order.
std::vector<Block> pileOf(std::initializer_list<std::string_view> lines) {
    std::vector<Block> pile;
    float y = 0;
    for (const std::string_view line : lines) {
        // The letter's code becomes the red part of the colour, so equal letters are equal
        // colours. Columns are 40 units apart and each line lies 32.5 below the one before.
        for (std::size_t column = 0; column < line.size(); ++column)
            pile.push_back({{40 * column, y}, {static_cast<std::uint8_t>(line[column]), 0, 0}});
        y -= 32.5F;
    }
    return pile;
}

TEST(MatchingRules, AGroupRunsRoundCornersButNotAcrossThem) {
    const std::vector<Block> pile = pileOf({"rgrv", //
                                            "rgrc", //
                                            "rrrg", //
                                            "ccgr", //
                                            "ccvv"});
    const auto group = [&](int tapped) { return matching::groupOf(tapped, pile, settledReach); };
    // A number is four times the line plus the column. The group goes down the left side (0, 4,
    // 8), along the third line (9, 10) and up again (6, 2).
    EXPECT_THAT(group(0), UnorderedElementsAre(0, 4, 8, 9, 10, 6, 2));
    EXPECT_THAT(group(1), UnorderedElementsAre(1, 5));
    EXPECT_THAT(group(12), UnorderedElementsAre(12, 13, 16, 17));
    // Block 10 has the same colour but touches 15 at a corner only, so 15 stays alone.
    EXPECT_THAT(group(15), UnorderedElementsAre(15));
}

/// Six blocks stand on the floor in each of eleven columns.
void expectTidyPile() {
    std::set<std::pair<long, long>> places;
    // Rounding forgives small offsets: x 40 and y 58.5 are column 1, row 0, and y 91 is row 1. The
    // set merges blocks that share a place, so an overlap leaves fewer than 11 * 6 = 66.
    for (const Block& block : pile())
        places.emplace(std::lround(block.at.x / 40), std::lround((block.at.y - 58.5) / 32.5));
    EXPECT_EQ(places.size(), 66U);
    for (const auto& [column, row] : places)
        EXPECT_TRUE(column >= 1 && column <= 11 && row >= 0 && row < 6) << column << ", " << row;
}

class MatchingPlaythrough : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, MatchingPlaythrough, frameRates());

TEST_P(MatchingPlaythrough, AChildWhoFindsTheGroupsEarnsTheCoins) {
    MiniGamePlayer play({.fps = GetParam()});
    reachMiniGame(play, MiniGame::colourPile, Route::shop);
    play.wait(3);
    play.shot("matching-help");
    play.begin();
    play.playToTheEnd([&] {
        // Once 400 points are reached a pile without groups is left as it is, since the score is
        // enough.
        if (!tapAGroup(play) && !play.finished() && play.score() < 400) {
            // Now and then a pile runs out of groups.
            play.pause();
            play.restart();
            play.sitThroughCountdown();
        }
    });
    EXPECT_GE(store().getInt("MatchingHighScore"), 400);
    play.collectReward("matching-reward");
}

TEST(Matching, ThreeOrMoreScoreAndFallBackInNewColours) {
    MiniGamePlayer play;
    reachMiniGame(play, MiniGame::colourPile);
    play.begin();
    play.shot("matching-start");
    expectTidyPile();

    const Group small = std::ranges::min(groups(), {}, &Group::size);
    // The smallest group must be under three for the next steps to mean anything: its tap is heard
    // but scores nothing.
    ASSERT_LT(small.size, 3);
    play.heard();
    play.tap(small.at);
    EXPECT_THAT(play.heard(), ElementsAre("tap.mp3"));
    EXPECT_EQ(play.score(), 0);

    const Group large = largest();
    play.tap(large.at);
    EXPECT_THAT(play.heard(), ElementsAre("tap.mp3", "when match slides aways.mp3"));
    EXPECT_EQ(play.score(), large.size);
    EXPECT_THAT(play.texts(), Contains("+" + std::to_string(large.size)));
    play.wait(0.2);
    play.shot("matching-match");

    play.pause();
    // Noted during the pause, while blocks are still on their way. A second later they must be in
    // exactly the same places.
    const std::vector<Rect> inTheAir = play.where(blockPicture);
    play.wait(1);
    play.shot("matching-pause");
    EXPECT_EQ(play.where(blockPicture), inTheAir);

    play.resume();
    play.wait(2);
    play.shot("matching-play");
    expectTidyPile();
    EXPECT_THAT(pile(), Contains(testing::Field(&Block::color, Color{0, 255, 255})));
}

} // namespace
} // namespace wobbly
