/*
 * Pins down the Euler angle convention, how transforms combine along a parent chain, when their
 * change counter moves, and the lookup of layers by name. Rotation cases run through one
 * parameterised test, while the hierarchy tests create objects through the engine fixture and
 * compare vectors within a tolerance. The layer names are static state, so their test resets them
 * at the end.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Vector3;
using testsupport::VectorNear;

constexpr float kTolerance = 1e-4f;

struct EulerCase {
    Vector3 euler;
    Vector3 forward;  // where +Z ends up
};

class EulerConvention : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerConvention, TurnsForwardAndRoundTrips) {
    const engine::Quaternion q = engine::EulerToQuaternion(GetParam().euler);
    EXPECT_THAT(q * engine::kForward, VectorNear(GetParam().forward, kTolerance));
    const Vector3 back = engine::QuaternionToEuler(q);
    const engine::Quaternion again = engine::EulerToQuaternion(back);
    // q and -q describe the same turn, so the absolute dot product is compared with 1 rather than
    // the components. The angles themselves may differ from the input: -90 about Y must come back
    // inside [0, 360), and at a pitch of 90 yaw and roll are not unique.
    EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.0f, 1e-5f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(back[axis], 0.0f);
        EXPECT_LT(back[axis], 360.0f);
    }
}

// For {30, 45, 60} forward is (cos 30 * sin 45, -sin 30, cos 30 * cos 45) = (0.6124, -0.5,
// 0.6124). The 60 of roll leaves no trace, because roll turns about Z before the other two angles
// apply.
INSTANTIATE_TEST_SUITE_P(Transform, EulerConvention,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}},
                                           EulerCase{{90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{0, 0, 90}, {0, 0, 1}},
                                           EulerCase{{30, 45, 60}, {0.6124f, -0.5f, 0.6124f}},
                                           EulerCase{{90, 30, 0}, {0, -1, 0}}));

using TransformHierarchy = testsupport::EngineTest;

TEST_F(TransformHierarchy, WorldPlacementFollowsTheParentChain) {
    engine::Transform& parent = Create("p").GetTransform();
    engine::Transform& child = Create("c").GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: local (0, 0, 1) becomes (0, 0, 2), turns to (2, 0, 0)
    // and moves to (3, 0, 0).
    EXPECT_THAT(child.Position(), VectorNear({3, 0, 0}, kTolerance));
    EXPECT_THAT(child.Forward(), VectorNear({1, 0, 0}, kTolerance));
    EXPECT_THAT(parent.InverseTransformPoint(child.Position()), VectorNear({0, 0, 1}, kTolerance));

    // Passing true keeps the world placement, so the scale the child had from its parent must move
    // into its own local scale.
    child.SetParent(nullptr, true);
    EXPECT_THAT(child.Position(), VectorNear({3, 0, 0}, kTolerance));
    EXPECT_THAT(child.LocalScale(), VectorNear({2, 2, 2}, kTolerance));
}

TEST_F(TransformHierarchy, RefusesACycleAndGivesNullForAChildOutOfRange) {
    engine::Transform& a = Create("a").GetTransform();
    engine::Transform& b = Create("b").GetTransform();
    ASSERT_TRUE(b.SetParent(&a));
    // b already sits under a, so this would close a loop. The call reports false and leaves the
    // existing link as it was.
    EXPECT_FALSE(a.SetParent(&b));
    EXPECT_EQ(a.GetChild(0), &b);
    EXPECT_EQ(a.GetChild(1), nullptr);
}

TEST_F(TransformHierarchy, ChangeCountMovesOnWithAnyWriteToItOrItsParents) {
    // The write gets both transforms, so one table covers changes made to the child and changes it
    // must notice from its parent.
    struct Case {
        std::string name;
        std::function<void(engine::Transform& parent, engine::Transform& child)> write;
    };
    const std::vector<Case> cases = {
        {"ParentLocalPosition", [](auto& p, auto&) { p.SetLocalPosition(Vector3(1, 0, 0)); }},
        {"ParentRotation", [](auto& p, auto&) { p.SetEulerAngles(Vector3(0, 45, 0)); }},
        {"ParentScale", [](auto& p, auto&) { p.SetLocalScale(Vector3(2, 2, 2)); }},
        {"ParentTranslate", [](auto& p, auto&) { p.Translate(Vector3(0, 1, 0)); }},
        {"ChildRotate", [](auto&, auto& c) { c.Rotate(Vector3(0, 10, 0)); }},
        {"ChildLookAt", [](auto&, auto& c) { c.LookAt(Vector3(3, 0, 3)); }},
        {"ChildReparented", [](auto&, auto& c) { c.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        engine::Transform& grandparent = Create("g").GetTransform();
        engine::Transform& parent = Create("p").GetTransform();
        engine::Transform& child = Create("c").GetTransform();
        parent.SetParent(&grandparent);
        child.SetParent(&parent);
        const std::uint64_t grandparentBefore = grandparent.ChangeCount();
        const std::uint64_t before = child.ChangeCount();
        // Asking for the matrix must not count as a change, even if it is worked out on demand.
        static_cast<void>(child.LocalToWorldMatrix());
        EXPECT_EQ(child.ChangeCount(), before) << c.name << ": reading moves nothing";

        c.write(parent, child);
        EXPECT_NE(child.ChangeCount(), before) << c.name;
        // Changes travel down the chain only; a write below must leave the grandparent's count
        // alone.
        EXPECT_EQ(grandparent.ChangeCount(), grandparentBefore) << c.name << ": not upwards";
    }
}

TEST(LayersByName, UnknownNameGivesMinusOne) {
    engine::Layers::SetNames({"Default", "", "Player", "Trash"});
    // A layer's number is its index in the list, so the third name gives 2.
    EXPECT_EQ(engine::Layers::NameToLayer("Player"), 2);
    EXPECT_EQ(engine::Layers::NameToLayer("Trash"), 3);
    EXPECT_EQ(engine::Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(engine::Layers::NameToLayer(""), -1);
    EXPECT_EQ(engine::Layers::LayerToName(40), "");
    engine::Layers::Reset();
}

}  // namespace
