#include "tests/minigames/MiniGamePlayer.h"

#include "Classes/frame/KOVRewards.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace wobbly {
namespace {

/// The first number that is shown with its middle in this part of the screen.
int numberIn(const Rect& area) {
    const Label* found = nullptr;
    director().runningScene()->forEachNode([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!found && label && label->shown() && area.contains(label->windowBox().centre()) &&
            label->text().find_first_not_of("0123456789") == std::string::npos)
            found = label;
    });
    return found ? std::stoi(found->text()) : -1;
}

} // namespace

void MiniGamePlayer::begin() {
    tap(gridCentre);
    sitThroughCountdown();
}

void MiniGamePlayer::sitThroughCountdown() {
    EXPECT_TRUE(waitUntil([&] { return sees("countDown4.png"); }, 5));
    EXPECT_TRUE(waitUntil([] { return director().runningScene()->layer().touchEnabled(); }, 1.3));
}

void MiniGamePlayer::restart() {
    tap({512, 490});
    wait(0.55);
}

void MiniGamePlayer::quit() {
    tap({512, finished() ? 210 : 275});
}

int MiniGamePlayer::timeLeft() const {
    return numberIn(gridRect(335, 710, 345, 720));
}

int MiniGamePlayer::score() const {
    return numberIn(gridRect(530, 690, 630, 710));
}

int MiniGamePlayer::coins() {
    return KOVRewards::getCoins();
}

std::vector<Rect> MiniGamePlayer::whereNumbered(std::string_view pattern, int count) const {
    std::vector<Rect> boxes;
    for (const std::string& picture : numberedFrames(pattern, 1, count)) {
        for (const Rect& box : where(picture))
            boxes.push_back(box);
    }
    return boxes;
}

void MiniGamePlayer::playToTheEnd(const std::function<void()>& turn) {
    const double deadline = host().secondsSimulated + 300;
    while (!finished() && host().secondsSimulated < deadline) {
        turn();
        frame();
    }
    EXPECT_TRUE(finished());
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
