/*
 * Checks that a token reports what its source has done, even once the source is gone, and that
 * destroying a source cancels its tokens.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/CancellationSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/OperationCanceled.h"

namespace {

using engine::CancellationSource;
using engine::CancellationToken;

TEST(CancellationToken, FollowsItsSourceAndOutlivesIt) {
    // A token without a source reads as not cancelled, and its throwing check passes.
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
    EXPECT_NO_THROW(CancellationToken().ThrowIfCancellationRequested());

    CancellationToken token;
    {
        CancellationSource source;
        token = source.Token();
        EXPECT_TRUE(token.CanBeCanceled());
        EXPECT_FALSE(token.IsCancellationRequested());
        source.Cancel();
        // A repeated cancel must change nothing.
        source.Cancel();
        EXPECT_TRUE(source.IsCancellationRequested());
    }
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), engine::OperationCanceled);
}

TEST(CancellationToken, DestroyingTheSourceCancelsItsTokens) {
    // The optional lets reset() end the source while the token stays in scope.
    std::optional<CancellationSource> source(std::in_place);
    const CancellationToken token = source->Token();
    source.reset();
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
