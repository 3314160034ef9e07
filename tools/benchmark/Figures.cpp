/*
 * Plain calculations that keep no state and read no files: text, times and pixels come in from the
 * caller, and numbers go out. Text that cannot be read gives an empty optional or, in a report, a
 * skipped line, while a median of nothing throws. Pictures should come through fromRows before
 * they are compared, as it clears the bits that carry no colour.
 */
#include "tools/benchmark/Figures.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace benchmark {

// Takes a copy, because the search for the middle reorders the values.
double median(std::vector<double> values) {
    if (values.empty())
        throw std::invalid_argument("no values to take the median of");
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1)
        return *middle;
    // nth_element leaves nothing larger in front of the middle, so the largest there is the lower
    // of the middle two. For 4, 1, 3, 2 the middle is 3 and the largest before it 2, which gives
    // 2.5.
    return (*std::max_element(values.begin(), middle) + *middle) / 2;
}

// The name is skipped by looking for the last closing bracket, so "7 (a) b) S ..." goes on at S.
std::optional<long long> cpuTicks(std::string_view stat) {
    // The fields after the name: state is the 3rd field of the line, utime the 14th and stime the 15th.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos)
        return std::nullopt;
    std::string_view rest = stat.substr(nameEnd + 1);
    long long ticks = 0;
    for (int field = 3; field <= 15; ++field) {
        // With no more than spaces left the search gives npos; the minimum then empties the rest,
        // and the missing field ends in nullopt.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(word.size());
        if (word.empty())
            return std::nullopt;
        if (field >= 14) {
            long long value = 0;
            // The number must fill the whole word, so "12x" is refused.
            if (std::from_chars(word.data(), word.data() + word.size(), value).ptr != word.data() + word.size())
                return std::nullopt;
            ticks += value;
        }
    }
    return ticks;
}

std::optional<double> statusKilobytes(std::string_view status, std::string_view key) {
    for (std::size_t start = 0; start < status.size();) {
        const std::size_t end = std::min(status.find('\n', start), status.size());
        std::string_view line = status.substr(start, end - start);
        start = end + 1;
        // The colon has to follow the key at once, so "Vm" does not match the line "VmHWM: 1234
        // kB".
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':')
            continue;
        line.remove_prefix(key.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        double value = 0;
        // Parsing stops at the space after the number, so the unit is passed over unchecked.
        if (std::from_chars(line.data(), line.data() + line.size(), value).ec != std::errc())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// The difference is cut to 32 bits, which undoes one wrap: after a first time of 4294967290, a
// time of 10 is 16 ms later, or 0.016. An empty list never reaches front().
std::vector<double> serverSecondsSinceFirst(std::span<const unsigned long> milliseconds) {
    std::vector<double> seconds;
    seconds.reserve(milliseconds.size());
    for (const unsigned long time : milliseconds)
        seconds.push_back(static_cast<std::uint32_t>(time - milliseconds.front()) / 1000.0);
    return seconds;
}

double longestGap(std::span<const double> times) {
    double longest = 0;
    for (std::size_t index = 1; index < times.size(); ++index)
        longest = std::max(longest, times[index] - times[index - 1]);
    return longest;
}

std::map<std::string, double> parseReport(std::string_view text) {
    std::map<std::string, double> report;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Split at the last space: "frame time 16.6" gives the name "frame time". A line with
        // nothing before that space is skipped.
        const auto split = line.rfind(' ');
        if (split == line.npos || split == 0)
            continue;
        double value = 0;
        const char* end = line.data() + line.size();
        // The number has to reach the end of the line, so "12ms" is passed over. If a name comes
        // twice, the later value stays.
        if (const auto [last, error] = std::from_chars(line.data() + split + 1, end, value);
            error == std::errc() && last == end)
            report[std::string(line.substr(0, split))] = value;
    }
    return report;
}

Picture Picture::fromRows(const char* data, int width, int height, int bytesPerRow) {
    Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        // Row by row, as the source may pad its rows: three pixels in rows of 16 bytes use 12 and
        // skip 4.
        std::memcpy(row, data + static_cast<std::ptrdiff_t>(y) * bytesPerRow, sizeof(std::uint32_t) * width);
        for (int x = 0; x < width; ++x)
            row[x] &= 0xFFFFFF;
    }
    return picture;
}

// If no two neighbours differ, all pixels are equal. A picture without pixels is blank as well.
bool blank(const Picture& picture) {
    return std::ranges::adjacent_find(picture.pixels, std::not_equal_to<>()) == picture.pixels.end();
}

namespace {

bool sameSize(const Picture& one, const Picture& other) {
    return one.width == other.width && one.height == other.height;
}

} // namespace

double differingShare(const Picture& one, const Picture& other) {
    // With the same picture given twice, every pixel holds still and counts.
    return differingWhereStill(one, other, other);
}

// If 20 of 100 pixels move and 8 of the other 80 differ, the share is 0.1.
double differingWhereStill(const Picture& one, const Picture& other, const Picture& later) {
    if (!sameSize(one, other) || !sameSize(other, later))
        return 1;
    std::size_t still = 0;
    std::size_t differing = 0;
    for (std::size_t index = 0; index < one.pixels.size(); ++index) {
        if (other.pixels[index] != later.pixels[index])
            continue;
        ++still;
        differing += one.pixels[index] != other.pixels[index];
    }
    // With no still pixel there is nothing to compare, and the pictures count as wholly different.
    return still ? static_cast<double>(differing) / static_cast<double>(still) : 1;
}

} // namespace benchmark
