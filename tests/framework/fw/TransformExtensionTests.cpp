/*
 * Exercises the static transform helpers on real transforms in a small parent and child hierarchy.
 * Parameterised suites cover the setters, clamping, blending and shortest-way angles, where one
 * rule is checked against a table of numbers; single tests cover turning, resetting, hierarchy
 * calls and null arguments. The blend and clamp helpers start from the transform's current value,
 * so a test that calls several in a row must put the value back or account for the previous
 * result. Rotations are compared as angles on the circle or as quaternions, because equal
 * rotations can have different numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/fw/Errors.h"
#include "framework/fw/TransformExtentions.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace OrvFramework::Fw {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using X = TransformExtentions;
using testsupport::VectorNear;

// For positions and scales that pass through a parent's matrix or a rotation and pick up float
// rounding.
constexpr float kTolerance = 1e-4f;

// Angles compared on the circle: 360 and 0 are the same angle.
void ExpectSameAngle(float actual, float expected) {
    // The remainder lies between -180 and 180, so 360 against 0 gives 0, and 359.9999 against 0
    // gives about -0.0001 instead of nearly 360.
    const float difference = std::remainder(actual - expected, 360.0f);
    EXPECT_NEAR(difference, 0.0f, 1e-3f) << actual << " vs " << expected;
}

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // A quaternion and its negation are the same rotation, so the dot product of equal rotations
    // is 1 or -1, and the sign is dropped.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// A child at local (1, 2, 3) under a parent at (10, 0, 0), so that world and local differ.
class TransformExtentionsTest : public testsupport::EngineTest {
  protected:
    // The child ends up at world (11, 2, 3), so a helper that mixed up world and local x would be
    // off by 10.
    TransformExtentionsTest()
        : parent_(Create("Parent").GetTransform()), child_(Create("Child").GetTransform()) {
        parent_.SetPosition({10.0f, 0.0f, 0.0f});
        child_.SetParent(&parent_, false);
        child_.SetLocalPosition({1.0f, 2.0f, 3.0f});
    }

    Transform& parent_;
    Transform& child_;
};

// One setter call with the complete local position and scale expected afterwards, so that a change
// to a neighbouring axis shows up as well.
struct SetterCase {
    std::string name;
    std::function<void(Transform*)> apply;
    Vector3 localPosition;
    Vector3 localScale;
};

class TransformExtentionsSetters : public TransformExtentionsTest,
                                   public ::testing::WithParamInterface<SetterCase> {};

TEST_P(TransformExtentionsSetters, ChangeOneValueAndKeepTheOthers) {
    // Three different scales, so that swapped axes cannot go unnoticed.
    child_.SetLocalScale({1.0f, 2.0f, 3.0f});
    GetParam().apply(&child_);
    EXPECT_THAT(child_.LocalPosition(), VectorNear(GetParam().localPosition, kTolerance));
    EXPECT_THAT(child_.LocalScale(), VectorNear(GetParam().localScale, kTolerance));
}

// World setters are checked through the local result: SetPosition(14, 5) gives local x 14 - 10 = 4
// and leaves z at 3. The Add and Translate cases are relative, so scale (1, 2, 3) plus (1, 1, -1)
// gives (2, 3, 2). A null reference transform in TranslateY means the world axes.
INSTANTIATE_TEST_SUITE_P(
    World_Local_Scale, TransformExtentionsSetters,
    ::testing::Values(
        // World x 5 under the parent at x 10 is local x -5.
        SetterCase{
            "SetPositionX", [](Transform* t) { X::SetPositionX(t, 5); }, {-5, 2, 3}, {1, 2, 3}},
        SetterCase{
            "SetPositionXY", [](Transform* t) { X::SetPosition(t, 14, 5); }, {4, 5, 3}, {1, 2, 3}},
        SetterCase{"SetPositionXYZ",
                   [](Transform* t) { X::SetPosition(t, 10, 0, 0); },
                   {0, 0, 0},
                   {1, 2, 3}},
        SetterCase{"SetLocalPositionZ",
                   [](Transform* t) { X::SetLocalPositionZ(t, 9); },
                   {1, 2, 9},
                   {1, 2, 3}},
        SetterCase{"SetLocalPositionXY",
                   [](Transform* t) { X::SetLocalPosition(t, 7, 8); },
                   {7, 8, 3},
                   {1, 2, 3}},
        SetterCase{
            "SetLocalScaleY", [](Transform* t) { X::SetLocalScaleY(t, 5); }, {1, 2, 3}, {1, 5, 3}},
        SetterCase{"AddLocalScale",
                   [](Transform* t) { X::AddLocalScale(t, 1, 1, -1); },
                   {1, 2, 3},
                   {2, 3, 2}},
        SetterCase{"AddLocalScaleZ",
                   [](Transform* t) { X::AddLocalScaleZ(t, 0.5f); },
                   {1, 2, 3},
                   {1, 2, 3.5f}},
        SetterCase{
            "Translate", [](Transform* t) { X::Translate(t, 1, 1, 1); }, {2, 3, 4}, {1, 2, 3}},
        SetterCase{"TranslateYWorld",
                   [](Transform* t) { X::TranslateY(t, 4, nullptr); },
                   {1, 6, 3},
                   {1, 2, 3}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TransformExtentionsTest, TranslateMovesAlongTheAxesItIsGiven) {
    Transform& turned = Create("Turned").GetTransform();
    turned.SetEulerAngles({0.0f, 90.0f, 0.0f});  // its forward is world +x
    // With no reference transform the move follows the object's own axes, here its turned forward.
    X::TranslateZ(&turned, 2.0f);
    EXPECT_THAT(turned.Position(), VectorNear({2.0f, 0.0f, 0.0f}, kTolerance));
    X::TranslateZ(&turned, 1.0f, &parent_);  // the parent is not turned: world +z
    EXPECT_THAT(turned.Position(), VectorNear({2.0f, 0.0f, 1.0f}, kTolerance));
    // The reference transform supplies only the direction: the child goes from world z 3 to 2 and
    // takes nothing from the position of the turned object.
    X::TranslateX(&child_, 1.0f, &turned);  // turned's x axis is world -z
    EXPECT_THAT(child_.Position(), VectorNear({11.0f, 2.0f, 2.0f}, kTolerance));
}

// Setting one world angle means reading all three, replacing one and writing them back in world
// space. The turned parent makes local and world yaw differ, so writing the angles back as local
// ones would fail here.
TEST_F(TransformExtentionsTest, SetEulerAngleXKeepsTheWorldYAndZUnderATurnedParent) {
    parent_.SetEulerAngles({0.0f, 40.0f, 0.0f});
    child_.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    const Vector3 before = child_.EulerAngles();
    X::SetEulerAngleX(&child_, 30.0f);
    const Vector3 after = child_.EulerAngles();
    ExpectSameAngle(after.x, 30.0f);
    ExpectSameAngle(after.y, before.y);
    ExpectSameAngle(after.z, before.z);

    // The parent turns only about y, so the child's local z is still 30 after the world change,
    // and adding 5 gives 35.
    X::AddLocalEulerAngleZ(&child_, 5.0f);
    ExpectSameAngle(child_.LocalEulerAngles().z, 35.0f);
}

// A value with its bounds and the result; the bounds may be given in reverse order.
struct ClampCase {
    float value;
    float lo;
    float hi;
    float expected;

    // Makes a failing case print as its numbers instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const ClampCase& c) {
        return out << c.value << " between " << c.lo << " and " << c.hi;
    }
};

class TransformExtentionsClamp : public TransformExtentionsTest,
                                 public ::testing::WithParamInterface<ClampCase> {};

// The lower bound is tested first, so lo > hi sends everything below lo to lo, the rest to hi.
TEST_P(TransformExtentionsClamp, TestsTheLowerBoundFirst) {
    const ClampCase c = GetParam();
    Transform& t = Create("Clamped").GetTransform();

    // The value goes into x and z so that the single-axis form and the vector form can each clamp
    // an untouched copy.
    X::SetPosition(&t, c.value, 0.0f, c.value);
    X::ClampPositionX(&t, c.lo, c.hi);
    EXPECT_FLOAT_EQ(t.Position().x, c.expected);
    X::ClampPosition(&t, Vector3(0.0f, 0.0f, c.lo), Vector3(0.0f, 0.0f, c.hi));
    EXPECT_FLOAT_EQ(t.Position().z, c.expected);

    X::SetLocalScale(&t, 1.0f, c.value, 1.0f);
    X::ClampScaleY(&t, c.lo, c.hi);
    EXPECT_FLOAT_EQ(t.LocalScale().y, c.expected);
}

// With bounds 5 and 3, the value 4 is below 5 and becomes 5. The values 5 and 6 are not below 5
// but are above 3, so both become 3. The last three cases have ordered bounds and clamp as usual.
INSTANTIATE_TEST_SUITE_P(LowAboveHigh_AndOrdinary, TransformExtentionsClamp,
                         ::testing::Values(ClampCase{4, 5, 3, 5}, ClampCase{6, 5, 3, 3},
                                           ClampCase{2, 5, 3, 5}, ClampCase{5, 5, 3, 3},
                                           ClampCase{2, 3, 5, 3}, ClampCase{4, 3, 5, 4},
                                           ClampCase{9, 3, 5, 5}));

TEST_F(TransformExtentionsTest, ClampBetweenTransformsTakesPositionsAnglesAndScales) {
    Transform& lo = Create("Lo").GetTransform();
    Transform& hi = Create("Hi").GetTransform();
    lo.SetPosition({0.0f, 0.0f, 0.0f});
    hi.SetPosition({1.0f, 1.0f, 1.0f});
    lo.SetLocalScale(Vector3(1.0f));
    hi.SetLocalScale(Vector3(2.0f));
    hi.SetEulerAngles({0.0f, 45.0f, 0.0f});
    Transform& t = Create("T").GetTransform();
    t.SetPosition({5.0f, -5.0f, 0.5f});
    t.SetLocalScale({3.0f, 0.5f, 1.5f});
    t.SetEulerAngles({0.0f, 90.0f, 0.0f});

    X::Clamp(&t, &lo, &hi);
    EXPECT_THAT(t.Position(), VectorNear({1.0f, 0.0f, 0.5f}, kTolerance));
    EXPECT_THAT(t.LocalScale(), VectorNear({2.0f, 1.0f, 1.5f}, kTolerance));
    ExpectSameAngle(t.EulerAngles().y, 45.0f);
}

// One blend factor with the results of both curves.
struct BlendCase {
    float t;
    float lerped;    // from 0 toward 10 by clamp01(t)
    float smoothed;  // from 0 toward 10 by smoothstep(t)
};

class TransformExtentionsBlend : public TransformExtentionsTest,
                                 public ::testing::WithParamInterface<BlendCase> {};

TEST_P(TransformExtentionsBlend, NeverOvershootsAndSmoothstepFlattensAtTheEnds) {
    const BlendCase c = GetParam();
    Transform& t = Create("T").GetTransform();

    X::LerpPositionX(&t, 10.0f, c.t);
    EXPECT_FLOAT_EQ(t.Position().x, c.lerped);
    // Blends start from the current value, so it returns to 0 before the next call; otherwise the
    // second blend would start from the first one's result.
    t.SetPosition(Vector3(0.0f));
    X::LerpPosition(&t, Vector3(10.0f), c.t);
    EXPECT_THAT(t.Position(), VectorNear(Vector3(c.lerped), kTolerance));

    t.SetPosition(Vector3(0.0f));
    X::SmoothPositionX(&t, 10.0f, c.t);
    EXPECT_FLOAT_EQ(t.Position().x, c.smoothed);
    t.SetLocalScale(Vector3(0.0f));
    // The two-dimensional form leaves the z scale at its 0.
    X::SmoothScale(&t, Vector2(10.0f, 10.0f), c.t);
    EXPECT_THAT(t.LocalScale(), VectorNear({c.smoothed, c.smoothed, 0.0f}, kTolerance));
}

// Smoothstep is t * t * (3 - 2t): for 0.25 that is 0.0625 * 2.5 = 0.15625, so 1.5625 on the way to
// 10. Factors of -1 and 1.5 are clamped to 0 and 1 and give the end values exactly.
INSTANTIATE_TEST_SUITE_P(
    ClampedT, TransformExtentionsBlend,
    ::testing::Values(BlendCase{-1.0f, 0.0f, 0.0f}, BlendCase{0.0f, 0.0f, 0.0f},
                      BlendCase{0.25f, 2.5f, 1.5625f}, BlendCase{0.5f, 5.0f, 5.0f},
                      BlendCase{1.0f, 10.0f, 10.0f}, BlendCase{1.5f, 10.0f, 10.0f}));

// The three calls build on one another: half way to (4, 8) is (2, 4), the full blend reaches (4,
// 8), and the clamp brings both down to 1. The depth of 7 must survive all of them.
TEST_F(TransformExtentionsTest, TheTwoDimensionalFormsLeaveZ) {
    Transform& t = Create("T").GetTransform();
    t.SetPosition({0.0f, 0.0f, 7.0f});
    X::LerpPosition(&t, Vector2(4.0f, 8.0f), 0.5f);
    EXPECT_THAT(t.Position(), VectorNear({2.0f, 4.0f, 7.0f}, kTolerance));
    X::SmoothPosition(&t, Vector2(4.0f, 8.0f), 1.0f);
    EXPECT_THAT(t.Position(), VectorNear({4.0f, 8.0f, 7.0f}, kTolerance));
    X::ClampPosition(&t, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    EXPECT_THAT(t.Position(), VectorNear({1.0f, 1.0f, 7.0f}, kTolerance));
}

// A start angle, a goal and a factor that may lie outside 0 to 1.
struct AngleCase {
    float from;
    float to;
    float t;
    float expected;  // on the circle
};

class TransformExtentionsShortestAngle : public TransformExtentionsTest,
                                         public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TransformExtentionsShortestAngle, GoesTheShortWayAcrossZero) {
    const AngleCase c = GetParam();
    Transform& yaw = Create("Yaw").GetTransform();
    yaw.SetEulerAngles({0.0f, c.from, 0.0f});
    X::LerpEulerAngleY(&yaw, c.to, c.t);
    ExpectSameAngle(yaw.EulerAngles().y, c.expected);

    Transform& pitch = Create("Pitch").GetTransform();
    pitch.SetEulerAngles({c.from, 0.0f, 0.0f});
    X::LerpEulerAngleX(&pitch, c.to, c.t);
    // Pitch is compared as a whole rotation because Euler angles are ambiguous at pitch 90, which
    // the case from 0 to 180 reaches half way.
    ExpectSameRotation(pitch.Rotation(), engine::EulerToQuaternion({c.expected, 0.0f, 0.0f}));
}

// From 350 to 10 the short way is +20, so half of it gives 360 and a quarter 355. From 0 to 270 it
// is -90, and half of that is -45, the same as 315. The exact tie at 180 goes upward, to 90.
// Factors 2 and -1 are clamped and stop at the goal and the start.
INSTANTIATE_TEST_SUITE_P(AcrossZero, TransformExtentionsShortestAngle,
                         ::testing::Values(AngleCase{350, 10, 0.5f, 360},
                                           AngleCase{10, 350, 0.5f, 0},
                                           AngleCase{350, 10, 0.25f, 355},
                                           AngleCase{0, 270, 0.5f, 315},
                                           AngleCase{0, 180, 0.5f, 90}, AngleCase{20, 60, 2.0f, 60},
                                           AngleCase{350, 10, -1.0f, 350}));

// Unlike the Lerp form, this one blends the plain numbers: 350 + (10 - 350) * 0.5 = 180, where the
// short way would give 0. Smoothstep of 0.5 is 0.5, so the curve does not affect the figure.
TEST_F(TransformExtentionsTest, SmoothEulerAnglesBlendsWithoutWrapping) {
    Transform& t = Create("T").GetTransform();
    t.SetEulerAngles({0.0f, 350.0f, 0.0f});
    X::SmoothEulerAngleY(&t, 10.0f, 0.5f);  // half way along the long way: 180
    ExpectSameAngle(t.EulerAngles().y, 180.0f);
}

TEST_F(TransformExtentionsTest, LerpToAndSmoothToReachTheTargetAtOne) {
    Transform& target = Create("Target").GetTransform();
    target.SetPosition({3.0f, 4.0f, 5.0f});
    target.SetEulerAngles({0.0f, 120.0f, 0.0f});
    target.SetLocalScale(Vector3(2.0f));
    Transform& a = Create("A").GetTransform();
    Transform& b = Create("B").GetTransform();

    X::LerpTo(&a, &target, 1.0f);
    // The factor 7 is clamped to 1, so the blend lands on the target instead of going past it.
    X::SmoothTo(&b, &target, 7.0f);
    for (Transform* t : {&a, &b}) {
        EXPECT_THAT(t->Position(), VectorNear(target.Position(), kTolerance));
        ExpectSameRotation(t->Rotation(), target.Rotation());
        EXPECT_THAT(t->LocalScale(), VectorNear(target.LocalScale(), kTolerance));
    }
}

// The turn from yaw 350 to 10 passes through 0 and not through 180.
TEST_F(TransformExtentionsTest, LerpRotationTakesTheShorterWay) {
    Transform& t = Create("T").GetTransform();
    t.SetEulerAngles({0.0f, 350.0f, 0.0f});
    X::LerpRotation(&t, Vector3(0.0f, 10.0f, 0.0f), 0.5f);
    ExpectSameAngle(t.EulerAngles().y, 0.0f);
}

TEST_F(TransformExtentionsTest, LookAt2DTurnsAboutTheAxisTowardTheTarget) {
    Transform& t = Create("Arrow").GetTransform();
    t.SetPosition({1.0f, 1.0f, 0.0f});
    // The direction from (1, 1) to (1, 5) is straight up, which is 90 degrees from +x; the offset
    // of -90 in the next call cancels it to no rotation.
    X::LookAt2D(&t, Vector2(1.0f, 5.0f));
    ExpectSameRotation(t.Rotation(), engine::AngleAxis(90.0f, engine::kForward));
    X::LookAt2D(&t, Vector2(1.0f, 5.0f), -90.0f);
    ExpectSameRotation(t.Rotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    Transform& target = Create("Target").GetTransform();
    target.SetPosition({0.0f, 0.0f, 9.0f});  // down and to the left; z plays no part
    // The direction is (-1, -1), an angle of -135. It is still measured in the xy plane although
    // the turn is made about the up axis, and the offset of 10 is added to it.
    X::LookAt2D(&t, &target, engine::kUp, 10.0f);
    ExpectSameRotation(t.Rotation(), engine::AngleAxis(-135.0f + 10.0f, engine::kUp));
}

// A world scale of 1 under a parent scaled by 2 needs a local scale of 0.5. ResetLocal then
// ignores the parent and gives plain local defaults, so the two calls leave different local
// scales.
TEST_F(TransformExtentionsTest, ResetLocalAndResetWorld) {
    parent_.SetLocalScale(Vector3(2.0f));
    parent_.SetEulerAngles({0.0f, 30.0f, 0.0f});
    child_.SetLocalEulerAngles({5.0f, 5.0f, 5.0f});

    X::ResetWorld(&child_);
    EXPECT_THAT(child_.Position(), VectorNear(Vector3(0.0f), kTolerance));
    ExpectSameRotation(child_.Rotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_THAT(child_.LocalScale(), VectorNear(Vector3(0.5f), kTolerance));
    EXPECT_THAT(child_.LossyScale(), VectorNear(Vector3(1.0f), kTolerance));

    X::ResetLocal(&child_);
    EXPECT_THAT(child_.LocalPosition(), VectorNear(Vector3(0.0f), kTolerance));
    ExpectSameRotation(child_.LocalRotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_THAT(child_.LocalScale(), VectorNear(Vector3(1.0f), kTolerance));
}

// A zero parent scale on x cannot be divided out. The x scale therefore keeps its 3, while y and z
// become 1/2 and 1/4. The local position stays as a whole, since mapping a world point back needs
// the inverse of the parent's matrix, and the rotation is still reset.
TEST_F(TransformExtentionsTest, ResetWorldLeavesWhatAZeroWorldScaleMakesIncomputable) {
    parent_.SetLocalScale({0.0f, 2.0f, 4.0f});
    child_.SetLocalScale({3.0f, 3.0f, 3.0f});
    child_.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    const Vector3 localPosition = child_.LocalPosition();

    // The capture has to exist before the call, or the error line would be missed.
    engine::LogCapture log;
    X::ResetWorld(&child_);

    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("ResetWorld"));
    EXPECT_EQ(child_.LocalPosition(), localPosition);
    EXPECT_THAT(child_.LocalScale(), VectorNear({3.0f, 0.5f, 0.25f}, kTolerance));
    ExpectSameRotation(child_.Rotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TransformExtentionsTest, ChildrenPathsAndDestruction) {
    Transform& second = Create("Second").GetTransform();
    second.SetParent(&parent_, false);
    Transform& leaf = Create("Leaf").GetTransform();
    leaf.SetParent(&child_, false);

    // Children come back in the order in which they were attached.
    EXPECT_EQ(X::GetChildren(&parent_), (std::vector<Transform*>{&child_, &second}));
    EXPECT_TRUE(X::GetChildren(&leaf).empty());
    EXPECT_EQ(X::GetHierarchyPath(&leaf), "Parent/Child/Leaf");
    EXPECT_EQ(X::GetHierarchyPath(&parent_), "Parent");

    // A leaf has nothing to destroy, and the call must simply pass.
    X::DestroyChildren(&leaf);
    // These references are taken while the objects still exist, because after the frame the plain
    // C++ references to the children, child_ included, may no longer be used.
    const engine::Ref<engine::SceneObject> childObject(child_.Owner());
    const engine::Ref<engine::SceneObject> secondObject(second.Owner());
    X::DestroyChildren(&parent_);
    Frame();
    EXPECT_EQ(childObject.Get(), nullptr);
    EXPECT_EQ(secondObject.Get(), nullptr);
    EXPECT_EQ(parent_.ChildCount(), 0u);
}

// Anchors at the parent's corners with zero offset and zero size delta make the rectangle follow
// the parent's size. The starting values are all non-zero, so each reset is visible.
TEST_F(TransformExtentionsTest, StretchToParentFillsTheParentRectangle) {
    engine::SceneObject& panel = Create("Panel");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition3D({5.0f, 6.0f, 7.0f});
    rect.SetSizeDelta({40.0f, 30.0f});
    X::StretchToParent(&rect);
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(0.0f));
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(0.0f, 0.0f));
}

TEST_F(TransformExtentionsTest, NullTransformsFailBeforeAnythingChanges) {
    // Several calls pass a good first transform and a null second one, which must be found before
    // the first is written to. The cast in the last call picks the overload that takes a
    // transform.
    const std::vector<std::function<void()>> calls{
        [] { X::SetPositionX(nullptr, 1.0f); },
        [] { X::ResetLocal(nullptr); },
        [] { X::GetHierarchyPath(nullptr); },
        [] { X::StretchToParent(nullptr); },
        [this] { X::LerpTo(&child_, nullptr, 1.0f); },
        [this] { X::SmoothTo(&child_, nullptr, 1.0f); },
        [this] { X::Clamp(&child_, &parent_, nullptr); },
        [this] { X::LookAt2D(&child_, static_cast<const Transform*>(nullptr)); },
    };
    for (const auto& call : calls) {
        EXPECT_THROW(call(), NullReferenceError);
    }
    // The child keeps its fixture values, which shows that the throwing calls did no partial work.
    EXPECT_THAT(child_.LocalPosition(), VectorNear({1.0f, 2.0f, 3.0f}, kTolerance));
    ExpectSameRotation(child_.LocalRotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace OrvFramework::Fw
