/*
 * Reads the local day from the host's clock and steps it forward, storing months as 0 to 11.
 */
#include "Classes/frame/CCDate.h"

#include "engine/Host.h"

namespace wobbly {

CCDate CCDate::createWithCurrentTime() {
    CCDate today;
    today.initWithCurrentTime();
    return today;
}

void CCDate::initWithCurrentTime() {
    const std::time_t now = engine::host().now();
    std::tm local{};
    localtime_r(&now, &local);
    year_ = local.tm_year + 1900;
    month_ = local.tm_mon;
    day_ = local.tm_mday;
}

int CCDate::getNoofDays(int month) const {
    if (month == 2) {
        const bool leap = year_ % 4 == 0 && (year_ % 100 != 0 || year_ % 400 == 0);
        return leap ? 29 : 28;
    }
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

CCDate CCDate::nextDay() const {
    // getNoofDays counts months from 1, hence the + 1. In 2023, 28 February is stored as month 1
    // and becomes day 1 of month 2.
    if (day_ < getNoofDays(month_ + 1))
        return {year_, month_, day_ + 1};
    return month_ < 11 ? CCDate(year_, month_ + 1, 1) : CCDate(year_ + 1, 0, 1);
}

} // namespace wobbly
