/*
 * Checks how ThirdPersonControllerEx turns a move input into a step and a facing, and how the
 * field rectangle limits that step. The fixture builds a player from a JSON document with a
 * scripted InputReader; a test sets the input, runs frames and reads the transform. The table
 * covers single steps at edges, outside the field and with degenerate fields, while the last two
 * tests cover repeated frames and a missing input component. Position and facing are judged
 * separately, because a refused step can still turn the player.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputReader.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/time/Time.h"
#include "game/StageRegistration.h"
#include "game/ThirdPersonControllerEx.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using testsupport::VectorNear;

// The field of most cases: X and Z in [-5, 5).
constexpr Rect kField{-5.0f, -5.0f, 10.0f, 10.0f};
// The facing every player starts with, so that "unchanged" is visible.
constexpr float kStartYaw = 30.0f;

// One frame of movement. The input's x goes to world X and its y to world Z; the cases that leave
// out the last two members use the common field and normal time.
struct MoveCase {
    const char* name;
    Vector3 start;
    Vector2 input;
    Vector3 end;
    // A refused step still has a facing here, as it turns the player. Unset is for cases where
    // even the turn must not happen: no input, stopped time or input too small to turn by.
    std::optional<Vector3> facing;  // unset: the rotation stays as it was
    Rect field = kField;
    float timeScale = 1.0f;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class CharacterMovement : public testsupport::EngineTest {
  protected:
    CharacterMovement() {
        engine::RegisterEngineComponents();
        RegisterStageComponents();
        // The half-second frames of these tests would otherwise risk being cut to the engine's
        // maximum delta time, and the expected distances would no longer hold.
        engine::Time::SetMaximumDeltaTime(1.0f);  // frames of half a second
    }

    // A player with a code-driven input (or none) and the controller at MoveSpeed 2.
    engine::SceneObject& AddPlayer(Vector3 start, Rect field, bool withInput = true) {
        engine::Json components = engine::Json::array();
        if (withInput) {
            // Host input is switched off so that the move comes from SetMove and not from a device
            // on the machine running the tests.
            components.push_back({{"type", "InputReader"}, {"useHostInput", false}});
        }
        components.push_back({{"type", "ThirdPersonControllerEx"},
                              {"_fieldRect", {field.x, field.y, field.width, field.height}}});
        // Building from a document sets the private field rectangle the way a stored object would,
        // through its serialized name.
        const engine::Json document{
            {"objects",
             {{{"id", 1},
               {"name", "Player"},
               {"transform",
                {{"position", {start.x, start.y, start.z}}, {"rotation", {0, kStartYaw, 0}}}},
               {"components", components}}}}};
        engine::BuiltObjects built = engine::BuildObjects(document, "player.json");
        EXPECT_TRUE(built.Ok()) << built.error;
        // A failed build is only recorded by the expectation above, so at(0) is what stops the
        // test, by throwing, if no object was placed.
        return *engine::PlaceBuiltObjects(std::move(built), *scene_).at(0);
    }
};

class CharacterMovementStep : public CharacterMovement,
                              public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CharacterMovementStep, TakesTheWholeStepInsideTheFieldOrNoneOfIt) {
    const MoveCase& c = GetParam();
    engine::SceneObject& player = AddPlayer(c.start, c.field);
    player.GetComponent<engine::InputReader>()->SetMove(c.input);
    // Taken before the frame, so that the cases without a facing can compare against the rotation
    // the player really started with.
    const engine::Quaternion startRotation = player.GetTransform().Rotation();
    engine::Time::SetTimeScale(c.timeScale);

    // With full input the step is 2 * 0.5 = 1 m. From x = 4 that ends at 5, which the half-open
    // field excludes, so the player stays at 4; from -4 it ends at -5, which is included. The
    // diagonal case would go from (4.5, 0) to (5.1, 0.8): Z alone would fit, yet nothing is taken,
    // so there is no sliding along the edge.
    Frame(0.5f);

    const Vector3 end = player.GetTransform().Position();
    EXPECT_NEAR(end.x, c.end.x, 1e-6f);
    // Compared exactly and with the start, since height is not part of the movement at all.
    EXPECT_EQ(end.y, c.start.y) << "the height never changes";
    EXPECT_NEAR(end.z, c.end.z, 1e-6f);
    if (c.facing) {
        EXPECT_THAT(player.GetTransform().Forward(), VectorNear(*c.facing, 1e-5f));
    } else {
        // Exact equality is intended: the rotation must be left alone, not recomputed to nearly
        // the same value.
        EXPECT_EQ(player.GetTransform().Rotation(), startRotation);
    }
}

// MoveSpeed 2 and frames of 0.5 s: full input is a step of 1 m.
INSTANTIATE_TEST_SUITE_P(
    Steps, CharacterMovementStep,
    ::testing::Values(
        MoveCase{"NoInputNeitherTurnsNorMoves", {1, 0, 1}, {0, 0}, {1, 0, 1}, std::nullopt},
        MoveCase{"FullSidewaysMovesOneMetreAndFacesPlusX",
                 {0, 0, 0},
                 {1, 0},
                 {1, 0, 0},
                 Vector3{1, 0, 0}},
        MoveCase{"ForwardFacesPlusZ", {0, 2, 0}, {0, 1}, {0, 2, 1}, Vector3{0, 0, 1}},
        MoveCase{"EndingExactlyOnTheUpperXEdgeIsRefused",
                 {4, 0, 0},
                 {1, 0},
                 {4, 0, 0},
                 Vector3{1, 0, 0}},
        MoveCase{"EndingExactlyOnTheUpperZEdgeIsRefused",
                 {0, 0, 4},
                 {0, 1},
                 {0, 0, 4},
                 Vector3{0, 0, 1}},
        MoveCase{"EndingExactlyOnTheLowerXEdgeIsTaken",
                 {-4, 0, 0},
                 {-1, 0},
                 {-5, 0, 0},
                 Vector3{-1, 0, 0}},
        MoveCase{"EndingExactlyOnTheLowerZEdgeIsTaken",
                 {0, 0, -4},
                 {0, -1},
                 {0, 0, -5},
                 Vector3{0, 0, -1}},
        MoveCase{"DiagonalAgainstAnEdgeIsRefusedWholeButTurns",
                 {4.5f, 1.5f, 0},
                 {0.6f, 0.8f},
                 {4.5f, 1.5f, 0},
                 Vector3{0.6f, 0, 0.8f}},
        MoveCase{"OutsideTheFieldAStepThatStaysOutsideIsRefused",
                 {7, 0, 0},
                 {-1, 0},
                 {7, 0, 0},
                 Vector3{-1, 0, 0}},
        MoveCase{"OutsideTheFieldAStepThatEndsInsideIsTaken",
                 {5.5f, 0, 0},
                 {-1, 0},
                 {4.5f, 0, 0},
                 Vector3{-1, 0, 0}},
        MoveCase{"AFieldWithoutWidthOnlyTurns",
                 {0, 0, 0},
                 {0, 1},
                 {0, 0, 0},
                 Vector3{0, 0, 1},
                 Rect{-5, -5, 0, 10}},
        MoveCase{"AFieldOfNegativeHeightOnlyTurns",
                 {0, 0, 0},
                 {1, 0},
                 {0, 0, 0},
                 Vector3{1, 0, 0},
                 Rect{-5, 5, 10, -10}},
        MoveCase{"TimeScaleZeroNeitherMovesNorTurns",
                 {0, 0, 0},
                 {1, 0},
                 {0, 0, 0},
                 std::nullopt,
                 kField,
                 0.0f},
        MoveCase{"InputInsideTheDeadZoneMovesWithoutTurning",
                 {0, 0, 0},
                 {5e-6f, 0},
                 {5e-6f, 0, 0},
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMovement, KeepsMovingFrameAfterFrameInGameTime) {
    engine::SceneObject& player = AddPlayer({0, 0, 0}, kField);
    player.GetComponent<engine::InputReader>()->SetMove({0, -1});
    // Four frames at speed 2 give 4 * 2 * 0.25 = 2 m.
    Frames(4, 0.25f);  // 4 x 0.5 m
    EXPECT_NEAR(player.GetTransform().Position().z, -2.0f, 1e-6f);
    // Six of these ten steps lead from -2 to -5; the other four would end at -5.5 and are refused.
    Frames(10, 0.25f);  // stops at the lower edge: -5 is inside, -5.5 is not
    EXPECT_NEAR(player.GetTransform().Position().z, -5.0f, 1e-6f);
}

TEST_F(CharacterMovement, WithoutAnInputComponentWritesOneErrorLineAndStandsStill) {
    // Opened before the player exists, so an error written while it is being built or placed
    // counts towards the single line too.
    engine::LogCapture capture;
    engine::SceneObject& player = AddPlayer({1, 0, 1}, kField, false);
    const engine::Quaternion rotation = player.GetTransform().Rotation();
    // Several frames, because an error repeated on each update would show up as a count above one.
    Frames(5, 0.5f);
    EXPECT_EQ(capture.ErrorCount(), 1);
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_EQ(capture.Errors()[0].context, "Player");
    EXPECT_EQ(player.GetTransform().Position(), Vector3(1, 0, 1));
    EXPECT_EQ(player.GetTransform().Rotation(), rotation);
}

}  // namespace
