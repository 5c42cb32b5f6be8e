/*
 * Checks that the bool, int, float and string holders return the value they were made from, and
 * that assigning to a copy leaves the original alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/qel/SafeTypes/SafeTypes.h"

namespace {

using namespace OrvFramework::Qel::SafeTypes;

// Each holder gives back exactly what it was made with, edges included, and a copy is its own.
template <class Holder, class T>
void ExpectHolds(const T& value) {
    const Holder holder(value);
    Holder copy = holder;
    EXPECT_EQ(copy.Value(), value);
    // If the two shared storage, holder would change here too: a copy of 1000 x's becomes empty,
    // and holder must still give 1000.
    copy = Holder(T{});
    EXPECT_EQ(holder.Value(), value);
}

TEST(SafeTypes, GiveBackTheValueTheyWereMadeWith) {
    for (const bool value : {false, true}) {
        ExpectHolds<SafeBool>(value);
    }
    for (const std::int32_t value : {0, -1, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()}) {
        ExpectHolds<SafeInt>(value);
    }
    // NaN could not be used here, because it does not compare equal to itself.
    for (const float value :
         {0.0f, -0.5f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        ExpectHolds<SafeFloat>(value);
    }
    for (const std::string& value : {std::string(), std::string("key"), std::string(1000, 'x')}) {
        ExpectHolds<SafeString>(value);
    }
}

}  // namespace
