#pragma once

namespace wobbly {

/// A day of the local calendar.
class CCDate {
public:
    static CCDate createWithCurrentTime();
    /// `month` is 1 to 12.
    static CCDate of(int year, int month, int day) { return {year, month - 1, day}; }

    int getDay() const { return day_; }
    /// 0 to 11.
    int getMonth() const { return month_; }
    int getYear() const { return year_; }
    /// The length of a month, 1 to 12, of this date's year.
    int getNoofDays(int month) const;

    CCDate nextDay() const;
    bool operator==(const CCDate&) const = default;

private:
    CCDate() = default;
    CCDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}
    void initWithCurrentTime();

    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

} // namespace wobbly
