#pragma once

namespace wobbly {

/// The ledger of the four tool sets, which open rooms 2 to 5. A set once bought stays bought.
class CustomInApp {
public:
    /// Each pays `cost` coins for its set, or changes nothing and returns false if there are not that many.
    static bool PurchaseInApp1(int cost) { return purchase(1, cost); }
    static bool PurchaseInApp2(int cost) { return purchase(2, cost); }
    static bool PurchaseInApp3(int cost) { return purchase(3, cost); }
    static bool PurchaseInApp4(int cost) { return purchase(4, cost); }

    static bool checkInApp1() { return bought(1); }
    static bool checkInApp2() { return bought(2); }
    static bool checkInApp3() { return bought(3); }
    static bool checkInApp4() { return bought(4); }

private:
    static bool purchase(int set, int cost);
    static bool bought(int set);
};

} // namespace wobbly
