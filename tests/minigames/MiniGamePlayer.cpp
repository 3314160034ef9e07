/*
 * Holds the longer steps of the mini-game player, above all the check that a reward of 30 coins
 * arrives once while the game under the result stands still.
 */
#include "tests/minigames/MiniGamePlayer.h"

#include "Classes/frame/KOVRewards.h"
#include "engine/scene/Label.h"

#include <map>

namespace wobbly {
namespace {

/// Where the game's own pieces stand; the numbers that float over it aside.
std::map<const Node*, Vec2> gamePieces() {
    std::map<const Node*, Vec2> places;
    for (const Ptr<Node>& child : director().runningScene()->layer().children()) {
        if (child->visible() && dynamic_cast<const Label*>(child.get()) == nullptr)
            places.emplace(child.get(), child->position());
    }
    return places;
}

} // namespace

void MiniGamePlayer::restart() {
    tap({512, 490});
    wait(0.55);
}

int MiniGamePlayer::coins() {
    return KOVRewards::getCoins();
}

void MiniGamePlayer::collectReward(std::string_view shotName) {
    const int before = coins();
    const std::string played = scene();
    EXPECT_TRUE(waitUntil([&] { return testing::Value(texts(), Contains("+30")); }, 1));
    wait(0.4);
    shot(shotName);
    const std::map<const Node*, Vec2> frozen = gamePieces();
    wait(3);
    EXPECT_EQ(coins(), before + 30);
    int stillThere = 0;
    for (const auto& [piece, at] : gamePieces()) {
        // Pieces are matched by node, so one that has gone or come since is not compared; the
        // count below makes sure that more than three were.
        if (frozen.contains(piece)) {
            EXPECT_EQ(at, frozen.at(piece)) << "the game under the result stands still";
            ++stillThere;
        }
    }
    EXPECT_GT(stillThere, 3);
    EXPECT_THAT(texts(), Contains(std::to_string(before + 30)));

    quit();
    wait(2);
    EXPECT_NE(scene(), played);
    // Leaving must not pay a second time: a child who came with 0 coins has 30 here, not 60.
    EXPECT_EQ(coins(), before + 30);
}

} // namespace wobbly
