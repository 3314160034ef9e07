#pragma once

#include "Classes/frame/RewardDays.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

#include <array>

namespace wobbly {

/// The daily reward popup: a fan of five cards, of which today's pays.
class KOVRewards final : public engine::Layer, public engine::Creatable<KOVRewards> {
public:
    /// The coin store. Each change is flushed at once; the balance stops at the ends of an int.
    static void EarnCoins(int coins);
    static void DeductCoins(int coins);
    static int getCoins();
    /// The balance at start-up. One below zero, which the game never leaves but a file edited by hand may hold, is
    /// read as 0 and logged.
    static int loadCoins();

private:
    void init() override;
    void addCard(int index);
    void DaysEffect();
    void StopDaysEffect();
    void ActionOnDays(int index);
    void HideMore();
    void ClosePopup();
    void CloseAction();

    std::array<engine::MenuItem*, rewardDayCount> cards_{};
};

} // namespace wobbly
