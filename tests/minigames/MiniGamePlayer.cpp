#include "tests/minigames/MiniGamePlayer.h"

#include "Classes/frame/KOVRewards.h"

namespace wobbly {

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
    wait(3);
    EXPECT_EQ(coins(), before + 30);
    EXPECT_THAT(texts(), Contains(std::to_string(before + 30)));

    quit();
    wait(2);
    EXPECT_NE(scene(), played);
    EXPECT_EQ(coins(), before + 30);
}

} // namespace wobbly
