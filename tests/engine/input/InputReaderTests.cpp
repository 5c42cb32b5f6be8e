/*
 * Checks where a reader's move value comes from: a value set in code wins, otherwise the host's
 * shared state counts, and with host input off the value is zero.
 */
#include <gtest/gtest.h>

#include "engine/input/InputReader.h"
#include "engine/input/InputReset.h"
#include "engine/input/InputState.h"
#include "support/EngineTest.h"

namespace {

using engine::InputReader;
using engine::InputState;
using engine::Vector2;

// The host state is static and outlives a test, so it is reset on both sides; otherwise one test's
// SetMove could be read by the next.
class InputOverride : public testsupport::EngineTest {
  protected:
    InputOverride() { engine::ResetInputState(); }
    ~InputOverride() override { engine::ResetInputState(); }

    InputReader& reader_ = Create("Player").AddComponent<InputReader>();
};

TEST_F(InputOverride, HostStateIsReadWhenAskedSoUpdateOrderDoesNotMatter) {
    InputState::SetMove({1.0f, 0.0f});
    EXPECT_EQ(reader_.Move(), Vector2(1.0f, 0.0f));
    InputState::SetMove({-0.5f, 0.25f});
    EXPECT_EQ(reader_.Move(), Vector2(-0.5f, 0.25f)) << "no frame needed between write and read";
}

TEST_F(InputOverride, CodeValueWinsUntilCleared) {
    InputState::SetMove({1.0f, 0.0f});
    reader_.SetMove({0.0f, -1.0f});
    // The override must survive both a frame and a newer host write, and holds until it is
    // cleared.
    Frame();
    InputState::SetMove({0.3f, 0.3f});
    EXPECT_TRUE(reader_.HasMoveOverride());
    EXPECT_EQ(reader_.Move(), Vector2(0.0f, -1.0f));

    reader_.ClearMoveOverride();
    EXPECT_EQ(reader_.Move(), Vector2(0.3f, 0.3f));
}

TEST_F(InputOverride, WithoutHostInputOnlyCodeMovesIt) {
    reader_.SetUseHostInput(false);
    InputState::SetMove({1.0f, 1.0f});
    EXPECT_EQ(reader_.Move(), Vector2(0.0f, 0.0f));
    reader_.SetMove({0.0f, 1.0f});
    EXPECT_EQ(reader_.Move(), Vector2(0.0f, 1.0f));
}

}  // namespace
