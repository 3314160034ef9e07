#include "Classes/screens/CustomInApp.h"

#include "Classes/frame/KOVRewards.h"
#include "engine/core/Store.h"

namespace wobbly {
namespace {

std::string keyOf(int set) {
    return "ToolInApp" + std::to_string(set);
}

} // namespace

bool CustomInApp::purchase(int set, int cost) {
    if (KOVRewards::getCoins() < cost)
        return false;
    // The payment's flush writes both, so neither is ever saved without the other.
    engine::store().setBool(keyOf(set), true);
    KOVRewards::DeductCoins(cost);
    return true;
}

bool CustomInApp::bought(int set) {
    return engine::store().getBool(keyOf(set));
}

} // namespace wobbly
