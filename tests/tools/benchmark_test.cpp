/*
 * Tests the benchmark's helpers on fixed input: the arithmetic on figures, the reading of Linux
 * process and load texts, the comparison of window pictures and the judgement whether the machine
 * is too busy. Most take their text or values as arguments, so the expected results can be worked
 * out by hand. Only the count of usable cores asks the running system, and that test changes the
 * thread's affinity for a moment.
 */
#include "tools/benchmark/Figures.h"
#include "tools/benchmark/Load.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <cstring>

namespace benchmark {
namespace {

TEST(Benchmark, TakesTheMiddleValueOrTheMeanOfTheMiddleTwo) {
    EXPECT_EQ(median({3}), 3);
    EXPECT_EQ(median({5, 1, 3}), 3);
    EXPECT_EQ(median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(median({7, 7, 1, 9, 7, 2}), 7);
    // No value has no middle, so an empty list throws instead of returning 0.
    EXPECT_THROW(median({}), std::invalid_argument);
}

TEST(Benchmark, ReadsTheCpuTimeOfAllThreadsPastAProgramNameOfAnyShape) {
    // utime is the 14th field, stime the 15th; the name may hold spaces and brackets.
    const std::string rest = " S 1 2 3 0 -1 4194560 100 0 0 0 250 31 7 9 20 0 12 0 5000";
    // 250 + 31 = 281; the 7 and 9 after them belong to child processes and are left out. In the
    // next case the fields must be counted from the last closing bracket, not the first.
    EXPECT_EQ(cpuTicks("4242 (wobbly-house)" + rest), 281);
    EXPECT_EQ(cpuTicks("4242 (a) (b c)" + rest), 281);
    EXPECT_EQ(cpuTicks("4242 (short) S 1 2"), std::nullopt);
    EXPECT_EQ(cpuTicks("no brackets"), std::nullopt);

    const std::string status = "Name:\tgame\nVmPeak:\t  900 kB\nVmHWM:\t  123456 kB\nVmRSS:\t  100 kB\n";
    EXPECT_EQ(statusKilobytes(status, "VmHWM"), 123456);
    EXPECT_EQ(statusKilobytes(status, "VmRSS"), 100);
    // The name must match whole: VmHW is only the start of VmHWM.
    EXPECT_EQ(statusKilobytes(status, "VmHW"), std::nullopt);
}

// The first times lie 17, 33 and 16 ms apart, so the longest gap is 0.033 s. In the wrapped case
// 0x10 comes 32 ms after 0xFFFFFFF0, which needs the difference modulo 2^32 even where unsigned
// long has 64 bits.
TEST(Benchmark, FindsTheSlowestFrameOnTheXServersClockThatWraps) {
    const std::vector<double> times = serverSecondsSinceFirst(std::vector<unsigned long>{1000, 1017, 1050, 1066});
    EXPECT_THAT(times, testing::ElementsAre(0, 0.017, 0.050, 0.066));
    EXPECT_DOUBLE_EQ(longestGap(times), 0.033);
    // Its milliseconds wrap at 2^32, some 49 days after the server started.
    EXPECT_THAT(serverSecondsSinceFirst(std::vector<unsigned long>{0xFFFFFFF0, 0xFFFFFFFF, 0x10}),
                testing::ElementsAre(0, 0.015, 0.032));
    // A gap needs two frames; with fewer the answer is 0.
    EXPECT_EQ(longestGap(std::vector<double>{}), 0);
    EXPECT_EQ(longestGap(std::vector<double>{0.5}), 0);
}

TEST(Benchmark, ReadsTheScenesReportByNamesThatHoldSpaces) {
    // The last space divides name from value, so names may hold spaces. Lines whose last word is
    // no number are skipped without an error.
    const auto report = parseReport("open LevelScreen 79.3\ncpu house 1.3765\nslowest house 0.0902\n"
                                    "the chair's painting has no brush\nnot a number x1\nresident 2 158.4");
    EXPECT_THAT(report, testing::UnorderedElementsAre(
                            testing::Pair("open LevelScreen", 79.3), testing::Pair("cpu house", 1.3765),
                            testing::Pair("slowest house", 0.0902), testing::Pair("resident 2", 158.4)));
    EXPECT_TRUE(parseReport("").empty());
    // A number without a name before it makes no entry.
    EXPECT_TRUE(parseReport(" 5\n12\n").empty());
}

TEST(Benchmark, SeesAFrameOnlyWhereAWindowHoldsMoreThanOneColourAndComparesLooks) {
    // Two rows of two pixels, each row padded to 12 bytes; an X server leaves the top byte of a pixel undefined.
    const auto picture = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // The padding differs from the pixels, so a reader that ignored the row length of 12 would
        // see a second colour in a blank picture.
        const std::uint32_t rows[] = {a, b, 0xDEADBEEF, c, d, 0xDEADBEEF};
        char bytes[sizeof rows];
        std::memcpy(bytes, rows, sizeof rows);
        return Picture::fromRows(bytes, 2, 2, 12);
    };
    EXPECT_TRUE(blank(picture(0x000000, 0xFF000000, 0x7F000000, 0)));
    EXPECT_TRUE(blank(picture(0x102030, 0x01102030, 0x102030, 0xFF102030)));
    EXPECT_FALSE(blank(picture(0, 0, 0, 1)));

    EXPECT_EQ(differingShare(picture(1, 2, 3, 4), picture(0xFF000001, 2, 3, 4)), 0);
    EXPECT_EQ(differingShare(picture(1, 2, 3, 4), picture(1, 2, 9, 4)), 0.25);
    // Pictures of different sizes count as wholly different.
    EXPECT_EQ(differingShare(picture(1, 2, 3, 4), Picture{1, 1, {1}}), 1);
    // What moves between the two later looks is left out: here the first pixel.
    EXPECT_EQ(differingWhereStill(picture(1, 2, 3, 4), picture(5, 2, 3, 4), picture(6, 2, 3, 4)), 0);
    // The first pixel moves from 5 to 6 and is left out; of the three still ones only the last
    // differs, 4 against 9.
    EXPECT_EQ(differingWhereStill(picture(1, 2, 3, 4), picture(5, 2, 3, 9), picture(6, 2, 3, 9)), 1.0 / 3);
}

TEST(Benchmark, CountsTheCoresThatItMayRunOnNotThoseOfTheMachine) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    // Core 0 may be closed to this process, so the first allowed one is looked up.
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int cores = usableCores();
    // The old set is restored before the result is checked, so a wrong count does not leave later
    // tests on a single core.
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(cores, 1);
}

TEST(Benchmark, ReadsTheLoadAverageAndJudgesOnlyWhereTheLoadIsWithinTheCores) {
    EXPECT_EQ(oneMinuteLoad("3.52 2.10 1.05 2/345 6789\n"), 3.52);
    EXPECT_EQ(oneMinuteLoad("12 11 9 13/900 42"), 12);
    EXPECT_EQ(oneMinuteLoad(""), std::nullopt);
    EXPECT_EQ(oneMinuteLoad("load 1 2"), std::nullopt);
    // The first word must be a number to its end; 3.5x is not read as 3.5.
    EXPECT_EQ(oneMinuteLoad("3.5x 1 2"), std::nullopt);

    struct Case {
        std::vector<double> loads;
        int cores;
        bool tooBusy;
    };
    // A mean equal to the cores is not too busy, 8 on 8, but 4 and 14 average 9 and are. Without
    // readings nothing is held against the machine.
    for (const auto& [loads, cores, tooBusy] : {
             Case{{12.1, 12.4, 11.9}, 8, true},
             Case{{8, 8}, 8, false},
             // The mean counts, not the highest reading.
             Case{{4, 14}, 8, true},
             Case{{2, 15, 4}, 8, false},
             Case{{9.5}, 15, false},
             Case{{}, 8, false},
         })
        EXPECT_EQ(tooBusyToJudge(loads, cores), tooBusy) << meanLoad(loads) << " on " << cores << " cores";
    EXPECT_EQ(meanLoad(std::vector<double>{2, 15, 4}), 7);
}

} // namespace
} // namespace benchmark
