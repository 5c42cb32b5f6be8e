/*
 * Checks that a LogCapture collects plain and error lines, keeps their context, counts only errors
 * and finds partial text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(LogCapture, CollectsLinesAndCountsErrors) {
    engine::LogCapture capture;
    engine::Log::Plain("hello", "Player");
    engine::Log::Error("broken");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].context, "Player");
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("brok"));
}

}  // namespace
