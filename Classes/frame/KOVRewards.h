#pragma once

namespace wobbly {

class KOVRewards {
public:
    /// The coin store. Each change is flushed at once; the balance stops at the ends of an int.
    static void EarnCoins(int coins);
    static void DeductCoins(int coins);
    static int getCoins();
};

} // namespace wobbly
