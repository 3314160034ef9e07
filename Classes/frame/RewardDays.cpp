/*
 * Plans the run of reward days in the store and answers from it later. `planRewardDays` has to run
 * first: it writes the first date, and a card under the number of each day. `takeRewardOffer`
 * reads that date back and leaves a flag for the day, while `rewardCardOf` looks at the card entry
 * alone.
 */
#include "Classes/frame/RewardDays.h"

#include "engine/core/Store.h"

namespace wobbly {
namespace {

using engine::store;

constexpr std::string_view dayKey = "RewardDate";
constexpr std::string_view monthKey = "RewardMonth";
constexpr std::string_view yearKey = "RewardYear";

std::string cardKey(CCDate date) {
    return "isEnabled" + std::to_string(date.getDay());
}

bool isRewardDay(CCDate today) {
    const int month = store().getInt(monthKey);
    if (month < 1 || month > 12)
        return false;
    CCDate date = CCDate::of(store().getInt(yearKey), month, store().getInt(dayKey));
    for (int card = 0; card < rewardDayCount && date.getYear() <= today.getYear(); ++card, date = date.nextDay()) {
        if (date == today)
            return true;
    }
    return false;
}

} // namespace

void planRewardDays(CCDate firstDay) {
    store().setInt(dayKey, firstDay.getDay());
    // Stored counting from 1, one more than `getMonth` gives, which is what the check for 1 to 12
    // in `isRewardDay` expects.
    store().setInt(monthKey, firstDay.getMonth() + 1);
    store().setInt(yearKey, firstDay.getYear());
    CCDate date = firstDay;
    // A first day of 30 January gives the cards 0 to 4 to the days 30, 31, 1, 2 and 3.
    for (int card = 0; card < rewardDayCount; ++card, date = date.nextDay())
        store().setInt(cardKey(date), card);
}

bool takeRewardOffer(CCDate today) {
    const std::string offeredKey = "isRewardsOpenToday" + std::to_string(today.getDay());
    if (store().getBool(offeredKey) || !isRewardDay(today))
        return false;
    store().setBool(offeredKey, true);
    return true;
}

std::optional<int> rewardCardOf(CCDate today) {
    const int card = store().getInt(cardKey(today));
    return card >= 0 && card < rewardDayCount ? std::optional(card) : std::nullopt;
}

} // namespace wobbly
