/*
 * Checks that FrameStreams sends its subscribers one value per FireUpdate, and that Reset drops
 * the subscribers without breaking a stream handed out before it. The stream state is static, so
 * the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/rx/FrameStreams.h"

namespace engine {
namespace {

class FrameStreamsFixture : public testing::Test {
  protected:
    FrameStreamsFixture() { FrameStreams::Reset(); }
    ~FrameStreamsFixture() override { FrameStreams::Reset(); }
};

TEST_F(FrameStreamsFixture, EveryUpdateSendsOncePerFire) {
    int frames = 0;
    // The returned Subscription is dropped at once and the values still arrive, so letting go of
    // it does not unsubscribe.
    FrameStreams::EveryUpdate().Subscribe([&](const Unit&) { ++frames; });
    FrameStreams::FireUpdate();
    FrameStreams::FireUpdate();
    EXPECT_EQ(frames, 2);
}

TEST_F(FrameStreamsFixture, ResetEndsSubscriptionsButTheStreamStaysUsable) {
    const Observable<Unit> everyUpdate = FrameStreams::EveryUpdate();
    int before = 0;
    const Subscription old = everyUpdate.Subscribe([&](const Unit&) { ++before; });

    FrameStreams::Reset();
    int after = 0;
    everyUpdate.Subscribe([&](const Unit&) { ++after; });
    FrameStreams::FireUpdate();

    EXPECT_TRUE(old.IsDisposed());
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace engine
