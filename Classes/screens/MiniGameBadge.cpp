/*
 * Shows on a button how many mini-games are still untried, and keeps that number right by polling
 * the store. `markOpened` only leaves a mark there. The badge's scheduled check finds it, takes
 * one off the count and marks the game as counted.
 */
#include "Classes/screens/MiniGameBadge.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/Props.h"
#include "engine/core/Store.h"

namespace wobbly {
namespace {

constexpr int miniGameCount = 6;
constexpr int badgeZ = 100;
constexpr TextStyle numberStyle{.font = fonts::castle, .size = 30, .color = {58, 18, 0}, .scale = {1, 1}};

/// What the store knows of each game.
enum Tried { never = 0, opened = 1, counted = 2 };

std::string triedKey(int gameNumber) {
    return "RemainingMiniGameToPlay_" + std::to_string(gameNumber);
}

} // namespace

void MiniGameBadge::addTo(Node& button) {
    const Size size = button.contentSize();
    button.add(make<MiniGameBadge>(), badgeZ)->setPosition({size.width / 1.9f, size.height / 2.55f});
}

void MiniGameBadge::markOpened(MiniGame miniGame) {
    const std::string key = triedKey(static_cast<int>(miniGame));
    // Only an untried game is marked, so opening a counted one again does not lower the count
    // twice.
    if (store().getInt(key) == never)
        store().setInt(key, opened);
}

void MiniGameBadge::init() {
    badge_label = addLabel(*this, "", numberStyle, {});
    CheckMiniGameCounter();
    schedule(&MiniGameBadge::CheckMiniGameCounter);
}

void MiniGameBadge::CheckMiniGameCounter() {
    for (int number = 1; number <= miniGameCount; ++number) {
        const std::string key = triedKey(number);
        if (store().getInt(key) != opened)
            continue;
        store().setInt(key, counted);
        store().setInt("RemainingMinigameToPlay", --game.RemainingMinigameToPlay);
        // The mark and the lowered count are both set before the flush, so they are saved
        // together.
        store().flush();
    }
    badge_label->setText(std::to_string(game.RemainingMinigameToPlay));
    badge_label->setVisible(game.RemainingMinigameToPlay > 0);
}

} // namespace wobbly
