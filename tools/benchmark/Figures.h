#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace benchmark {

/// The middle value; of an even count, the mean of the middle two. Throws if there is none.
double median(std::vector<double> values);

/// The clock ticks that a process has spent, in user and system time, over all its threads, from the text of its
/// /proc/PID/stat. The name in brackets may hold spaces and brackets of its own.
std::optional<long long> cpuTicks(std::string_view stat);

/// A line such as `VmHWM:  1234 kB` of /proc/PID/status, in kB.
std::optional<double> statusKilobytes(std::string_view status, std::string_view key);

/// Times of the X server's clock, in milliseconds, which wraps at 2^32, as seconds after the first of them.
std::vector<double> serverSecondsSinceFirst(std::span<const unsigned long> milliseconds);

/// The longest while between two times in order, as between two frames shown; 0 if there are fewer than two.
double longestGap(std::span<const double> times);

/// Lines of `NAME... VALUE`, by name; the name may hold spaces, and other lines are passed over.
std::map<std::string, double> parseReport(std::string_view text);

/// A window's content, one 0xRRGGBB word a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// From rows of 32-bit pixels as an X server sends them, whose top byte is padding of any value.
    static Picture fromRows(const char* data, int width, int height, int bytesPerRow);
};

/// Of only one colour, as a window is before its first frame.
bool blank(const Picture& picture);

/// The share of pixels, 0 to 1, that differ between two pictures of one size; 1 if their sizes differ.
double differingShare(const Picture& one, const Picture& other);
/// The same, counting only the pixels that hold still from `other` to `later`: what differs apart from what moves.
double differingWhereStill(const Picture& one, const Picture& other, const Picture& later);

} // namespace benchmark
