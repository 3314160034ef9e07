#include <gtest/gtest.h>

namespace {

/// A step of a playthrough that fails stops its test, even from inside a function of tests/support, where ASSERT_* and
/// FAIL() would otherwise only leave that function and let the test play on from the wrong screen. GoogleTest takes the
/// exception as the failure that it has reported already. Non-fatal failures (EXPECT_*, ADD_FAILURE) carry on as ever.
class StopAtFatalFailure final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.fatally_failed())
            throw testing::AssertionException(result);
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StopAtFatalFailure);
    return true;
}();

} // namespace
