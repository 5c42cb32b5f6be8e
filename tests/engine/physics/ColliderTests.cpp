/*
 * Checks the world-space boxes that colliders report, and the rule that a box includes its own
 * faces. The collider tests change a transform or a shape value and read the bounds straight back,
 * with no frame run in between. Several expected values rest on component defaults, such as a half
 * width or radius of 0.5. The last two tests compare the physics world's composed poses with the
 * transform hierarchy, and follow colliders through cloning and destruction, where a frame has to
 * pass before the count drops.
 */
#include <cmath>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using testsupport::VectorNear;

constexpr float kTolerance = 1e-4f;

struct BoundsCase {
    std::string name;
    Bounds bounds;
    Vector3 point;
    bool contains;
};

class BoundsContain : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsContain, PointsOnTheFacesAreInside) {
    EXPECT_EQ(GetParam().bounds.Contains(GetParam().point), GetParam().contains);
}

const Bounds kUnitBox = Bounds::FromCenterExtents({0, 0, 0}, {1, 1, 1});

INSTANTIATE_TEST_SUITE_P(
    Table, BoundsContain,
    ::testing::Values(
        BoundsCase{"Centre", kUnitBox, {0, 0, 0}, true},
        BoundsCase{"OnFace", kUnitBox, {1, 0, 0}, true},
        BoundsCase{"OnCorner", kUnitBox, {-1, -1, -1}, true},
        BoundsCase{"JustOutside", kUnitBox, {1.001f, 0, 0}, false},
        BoundsCase{"OutsideInY", kUnitBox, {0, -1.5f, 0}, false},
        BoundsCase{
            "FlatBoxHoldsItsPlane", Bounds::FromMinMax({0, 0, 0}, {2, 0, 2}), {1, 0, 1}, true},
        BoundsCase{
            "FlatBoxNotAbove", Bounds::FromMinMax({0, 0, 0}, {2, 0, 2}), {1, 0.01f, 1}, false}),
    [](const auto& info) { return info.param.name; });

TEST(BoundsIntersect, SharedFacesEdgesAndCornersCountButGapsDoNot) {
    const Bounds other = Bounds::FromMinMax({1, -3, -3}, {3, 3, 3});
    EXPECT_TRUE(kUnitBox.Intersects(other));
    EXPECT_TRUE(kUnitBox.Intersects(Bounds::FromMinMax({1, 1, 1}, {2, 2, 2})));
    // A gap on one axis is enough: here X misses by 0.01, and below Z misses by 0.5 although X and
    // Y overlap.
    EXPECT_FALSE(kUnitBox.Intersects(Bounds::FromMinMax({1.01f, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(kUnitBox.Intersects(Bounds::FromMinMax({0, 0, 1.5f}, {1, 1, 2})));
    // FromMinMax takes its corners in any order.
    EXPECT_EQ(Bounds::FromMinMax({1, 1, 1}, {-1, -1, -1}), kUnitBox);
}

class ColliderBounds : public testsupport::EngineTest {};

TEST_F(ColliderBounds, FollowPositionRotationAndLossyScale) {
    auto& box = Create("box").AddComponent<engine::BoxCollider>();
    // SetSize takes full edge lengths, so at (1, 2, 3) the box spans 0 to 2 in X.
    box.SetSize({2, 2, 2});
    box.GetTransform().SetPosition({1, 2, 3});
    EXPECT_THAT(box.Bounds().Min(), VectorNear({0, 1, 2}, kTolerance)) << "moved";
    EXPECT_THAT(box.Bounds().Max(), VectorNear({2, 3, 4}, kTolerance)) << "moved";

    // The bounds stay axis-aligned, so a turned box needs a bigger one: cos 45° + sin 45° = 1.414
    // in X and Z, while Y, the turning axis, keeps 1.
    box.GetTransform().SetEulerAngles({0, 45, 0});
    const float r2 = std::sqrt(2.0f);
    EXPECT_THAT(box.Bounds().Extents(), VectorNear({r2, 1, r2}, kTolerance)) << "turned";

    // An offset centre turns with the object: +X turned a quarter about Y.
    box.GetTransform().SetEulerAngles({0, 90, 0});
    box.SetCenter({1, 0, 0});
    EXPECT_THAT(box.Bounds().Center(),
                VectorNear(Vector3(1, 2, 3) + box.GetTransform().Right(), kTolerance))
        << "centre";
    // Proves that the turn really brought X onto the Z axis; the sign is left open.
    EXPECT_NEAR(std::abs(box.GetTransform().Right().z), 1.0f, 1e-5f);

    // A parent's scale reaches the child's box.
    auto& parent = Create("parent");
    parent.GetTransform().SetLocalScale({3, 1, 0.5f});
    auto& child = Create("child");
    // With false the child keeps its local values, so the parent's scale multiplies them: half
    // sizes of 0.5 become 0.5 * 3, 0.5 * 1 and 0.5 * 0.5.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& inner = child.AddComponent<engine::BoxCollider>();
    EXPECT_THAT(inner.Bounds().Extents(), VectorNear({1.5f, 0.5f, 0.25f}, kTolerance))
        << "parent scale";
    child.GetTransform().SetLocalScale({-2, 1, 1});  // a mirrored axis keeps its size
    // -2 * 3 * 0.5 is -3, and its absolute value is used; a signed extent would put Min above Max.
    EXPECT_THAT(inner.Bounds().Extents(), VectorNear({3, 0.5f, 0.25f}, kTolerance)) << "mirrored";
}

TEST_F(ColliderBounds, SpheresStayRoundAndCapsulesStretchAlongTheirAxis) {
    auto& sphere = Create("sphere").AddComponent<engine::SphereCollider>();
    // A sphere takes the largest axis scale for its radius, 0.5 * 3 = 1.5, in every direction.
    sphere.GetTransform().SetLocalScale({1, 3, 1});
    EXPECT_THAT(sphere.Bounds().Extents(), VectorNear({1.5f, 1.5f, 1.5f}, kTolerance)) << "sphere";

    auto& capsule = Create("capsule").AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(engine::CapsuleDirection::X);
    // Height counts the round caps: 3 / 2 = 1.5 along X, with the radius 0.5 across.
    capsule.SetHeight(3);
    EXPECT_THAT(capsule.Bounds().Extents(), VectorNear({1.5f, 0.5f, 0.5f}, kTolerance))
        << "along X";
    capsule.GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_THAT(capsule.Bounds().Extents(), VectorNear({3, 0.5f, 0.5f}, kTolerance))
        << "stretched along";
    // The radius follows the larger cross scale, 0.5 * 4 = 2, which exceeds the half height of
    // 1.5. The half length does not fall below the radius, so all three extents are 2.
    capsule.GetTransform().SetLocalScale({1, 4, 1});
    EXPECT_THAT(capsule.Bounds().Extents(), VectorNear({2, 2, 2}, kTolerance))
        << "fattened across: a ball";

    auto& controller = Create("player").AddComponent<engine::CharacterController>();
    controller.GetTransform().SetPosition({5, 0, 0});
    controller.SetCenter({0, 1, 0});
    EXPECT_THAT(controller.Bounds().Min(), VectorNear({4.5f, 0, -0.5f}, kTolerance))
        << "controller";
    EXPECT_THAT(controller.Bounds().Max(), VectorNear({5.5f, 2, 0.5f}, kTolerance)) << "controller";
    // Radius 4 needs a height of at least 8, so the half height becomes 4 and Y runs from 0.93 - 4
    // = -3.07 to 0.93 + 4 = 4.93.
    controller.SetCenter({0, 0.93f, 0});
    controller.SetRadius(4);
    EXPECT_THAT(controller.Bounds().Min(), VectorNear({1, -3.07f, -4}, kTolerance))
        << "grown: height below 2r";
    EXPECT_THAT(controller.Bounds().Max(), VectorNear({9, 4.93f, 4}, kTolerance))
        << "grown: height below 2r";
}

// The world composes placements itself; it must agree with the transform's own world values.
TEST_F(ColliderBounds, WorldPoseAgreesWithTheTransformDownAChain) {
    // A fixed seed repeats the same chain on each run; the braced arguments below are evaluated
    // left to right, so the draws keep their order.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-3, 3);
    std::uniform_real_distribution<float> angle(0, 360);
    std::uniform_real_distribution<float> scale(0.5f, 2);
    engine::Transform* parent = nullptr;
    for (int depth = 0; depth < 5; ++depth) {
        auto& object = Create("level" + std::to_string(depth));
        if (parent != nullptr) {
            object.GetTransform().SetParent(parent, false);
        }
        object.GetTransform().SetLocalPosition({any(rng), any(rng), any(rng)});
        object.GetTransform().SetLocalEulerAngles({angle(rng), angle(rng), angle(rng)});
        object.GetTransform().SetLocalScale({scale(rng), scale(rng), scale(rng)});
        parent = &object.GetTransform();

        const engine::Pose pose = engine::WorldPoseOf(*parent);
        const std::string level = "depth " + std::to_string(depth);
        EXPECT_THAT(pose.position, VectorNear(parent->Position(), kTolerance)) << level;
        EXPECT_THAT(pose.scale, VectorNear(parent->LossyScale(), kTolerance)) << level;
        // q and -q are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(pose.rotation, parent->Rotation())), 1.0f, 1e-5f) << level;
    }
}

TEST_F(ColliderBounds, FieldsSurviveACloneAndTheCloneJoinsTheWorld) {
    engine::RegisterPhysicsComponents();
    auto& original = Create("area");
    auto& box = original.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetCenter({0, 1, 0});
    box.SetSize({4, 2, 6});
    auto& capsule = original.AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(engine::CapsuleDirection::Z);
    capsule.SetRadius(0.25f);
    capsule.SetHeight(5);
    auto& controller = original.AddComponent<engine::CharacterController>();
    controller.SetRadius(4);
    // This height is below twice the radius, so the clone must carry the stored 1.5 and not a
    // height raised to fit.
    controller.SetHeight(1.5f);

    engine::SceneObject* clone = engine::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    const auto* clonedBox = clone->GetComponent<engine::BoxCollider>();
    ASSERT_NE(clonedBox, nullptr);
    EXPECT_TRUE(clonedBox->IsTrigger());
    EXPECT_EQ(clonedBox->Center(), Vector3(0, 1, 0));
    EXPECT_EQ(clonedBox->Size(), Vector3(4, 2, 6));
    const auto* clonedCapsule = clone->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(clonedCapsule, nullptr);
    EXPECT_EQ(clonedCapsule->Direction(), engine::CapsuleDirection::Z);
    EXPECT_EQ(clonedCapsule->Radius(), 0.25f);
    EXPECT_EQ(clonedCapsule->Height(), 5.0f);
    const auto* clonedController = clone->GetComponent<engine::CharacterController>();
    ASSERT_NE(clonedController, nullptr);
    EXPECT_EQ(clonedController->Radius(), 4.0f);
    EXPECT_EQ(clonedController->Height(), 1.5f);
    EXPECT_FALSE(clonedController->IsTrigger());

    EXPECT_TRUE(engine::PhysicsWorld::IsRegistered(*clonedBox));
    // Three colliders on the original and three on the clone; the character controller counts as
    // one.
    EXPECT_EQ(engine::PhysicsWorld::ColliderCount(), 6u);
    engine::Destroy(clone);
    // Destroy takes effect at the end of a frame, so the count is read after one has run.
    Frame();
    EXPECT_EQ(engine::PhysicsWorld::ColliderCount(), 3u);
}

}  // namespace
