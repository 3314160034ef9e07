/*
 * Checks that guarded() turns an exception, whether a std::exception or a bare int, into one log
 * line under the call's name and lets later calls run.
 */
#include "jni/Boundary.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace jni {
namespace {

using testing::ElementsAre;

TEST(Boundary, AnExceptionOfTheGameCostsALineAndTheNextCallGoesOn) {
    std::vector<std::string> log;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    int calls = 0;

    guarded("nativeRender", [&] {
        ++calls;
        throw std::out_of_range("vector::_M_range_check");
    });
    guarded("nativeTouchDown", [] { throw 7; });
    guarded("nativeRender", [&] { ++calls; });
    // The sink refers to the local log, so it is taken off before that goes.
    engine::setLogSink({});

    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log,
                ElementsAre("nativeRender: vector::_M_range_check", "nativeTouchDown: an exception that says nothing"));
}

} // namespace
} // namespace jni
