/*
 * Checks that Redact hides a value but shows its length, gives equal values equal text and
 * different ones different text, and marks an empty value as unset.
 */
#include "engine/core/Redact.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RedactSecrets, AValueNeverAppearsInItsRedactedForm) {
    for (const std::string secret :
         {"dummy-sdk-key-0000000000", "com.orv.tidyup", "Xy7_Qw9-Lm3Nb5Rt2Vc8Zk", "abc"}) {
        SCOPED_TRACE(secret);
        const auto redacted = engine::Redact(secret);
        EXPECT_EQ(redacted.find(secret), std::string::npos);
        // The length stays readable, so "abc" has to show "3 chars".
        EXPECT_NE(redacted.find(std::to_string(secret.size()) + " chars"), std::string::npos);
        EXPECT_EQ(redacted, engine::Redact(secret));  // the same value reads the same
    }
    EXPECT_NE(engine::Redact("dummy-key-1"), engine::Redact("dummy-key-2"));
    EXPECT_EQ(engine::Redact(""), "<unset>");
}

}  // namespace
