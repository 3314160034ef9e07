/*
 * Keeps the coin balance in the store, where each change is read, added, clamped and flushed at
 * once.
 */
#include "Classes/frame/KOVRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"

#include <algorithm>
#include <climits>

namespace wobbly {
namespace {

constexpr std::string_view balanceKey = "TotalCoinsInGame";

void changeBalance(long long change) {
    // The sum is made in long long, since two ints can overflow an int; a balance at INT_MAX stays
    // there when coins are earned.
    const long long balance = std::clamp<long long>(KOVRewards::getCoins() + change, INT_MIN, INT_MAX);
    engine::store().setInt(balanceKey, static_cast<int>(balance));
    engine::store().flush();
}

} // namespace

void KOVRewards::EarnCoins(int coins) {
    changeBalance(coins);
}

void KOVRewards::DeductCoins(int coins) {
    // Widened before the minus sign, because INT_MIN has no positive counterpart in int.
    changeBalance(-static_cast<long long>(coins));
}

int KOVRewards::loadCoins() {
    const int balance = getCoins();
    if (balance >= 0)
        return balance;
    engine::logWarning("{} was {}; it starts at 0", balanceKey, balance);
    engine::store().setInt(balanceKey, 0);
    return 0;
}

int KOVRewards::getCoins() {
    return engine::store().getInt(balanceKey);
}

} // namespace wobbly
