/*
 * Checks how a CameraBrain picks one of the scene's virtual cameras and places its own object from
 * it. The fixture puts the brain on an object named Main Camera, the cases add virtual cameras
 * with a priority and a position, and Frame() advances the engine so that choice and placement can
 * be read back. Nothing is chosen until a frame has run, so a change to a camera shows only after
 * the next Frame().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraRegistration.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/VectorNear.h"

namespace {

using engine::CameraBrain;
using engine::SceneObject;
using engine::Vector3;
using engine::VirtualCamera;
using testsupport::VectorNear;

// Positions, unit directions and Euler angles come back through float arithmetic, so they are
// compared within this margin and not exactly.
constexpr float kTolerance = 1e-4f;

// Moves its object in the late update, as a character's own follow-up step might.
class LateMover : public engine::Behaviour {
    ORV_COMPONENT(LateMover)

  public:
    Vector3 step{0.0f};

  protected:
    // One step per frame, in world space, so a rotation of the object would not bend its path.
    void OnLateUpdate() override { GetTransform().Translate(step, engine::Space::World); }
};

class CameraBrainChoice : public testsupport::EngineTest {
  protected:
    CameraBrainChoice() : view_(Create("Main Camera")), brain_(view_.AddComponent<CameraBrain>()) {}

    // The priority goes on the component but the position on its owner's transform, which is where
    // the brain takes the view's place from when no follow target is set.
    VirtualCamera& Virtual(const char* name, int priority, Vector3 position) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    Vector3 ViewPosition() { return view_.GetTransform().Position(); }

    // Declared before brain_, because members are initialised in declaration order and brain_ is
    // added to this object.
    SceneObject& view_;
    CameraBrain& brain_;
};

TEST_F(CameraBrainChoice, HighestLivePriorityDrivesTheView) {
    VirtualCamera& wide = Virtual("Wide", 10, {0, 10, -10});
    VirtualCamera& close = Virtual("Close", 20, {0, 2, -3});
    EXPECT_EQ(brain_.ActiveVirtualCamera(), nullptr) << "chosen in the late update, not before";

    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &close);
    EXPECT_THAT(ViewPosition(), VectorNear({0, 2, -3}, kTolerance));

    // 5 is now below the 10 of wide, so the next frame has to hand the view over.
    close.SetPriority(5);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &wide) << "a priority change switches";
    EXPECT_THAT(ViewPosition(), VectorNear({0, 10, -10}, kTolerance));

    // Takes both cameras out in different ways: wide has its component disabled, while close keeps
    // the top priority of 20 but sits on an inactive object.
    close.SetPriority(20);
    wide.SetEnabled(false);
    close.Owner().SetActive(false);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), nullptr);
    EXPECT_THAT(ViewPosition(), VectorNear({0, 10, -10}, kTolerance))
        << "with no live camera the view stays";

    wide.SetEnabled(true);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &wide);
    close.Owner().SetActive(true);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &close) << "a re-activated object competes again";

    // Recovery takes two frames: after the first the brain reports null and not a dangling
    // pointer, and the second picks wide again.
    engine::Destroy(&close.Owner());
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), nullptr) << "the destroyed camera reads null";
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &wide);
}

TEST_F(CameraBrainChoice, TiesGoToTheMostRecentlyEnabled) {
    VirtualCamera& first = Virtual("First", 10, {1, 0, 0});
    VirtualCamera& second = Virtual("Second", 10, {2, 0, 0});
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &second);

    // Both priorities stay 10, so the toggle alone makes first the latest enabled, although it was
    // created earlier.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &first);
    EXPECT_THAT(ViewPosition(), VectorNear({1, 0, 0}, kTolerance));

    second.SetPriority(11);
    Frame();
    EXPECT_EQ(brain_.ActiveVirtualCamera(), &second) << "priority before recency";
}

TEST_F(CameraBrainChoice, PlacementFollowsWithOffsetAndLooksAtItsTarget) {
    SceneObject& player = Create("Player");
    player.GetTransform().SetPosition({5, 0, 0});
    auto& mover = player.AddComponent<LateMover>();
    mover.step = {1, 0, 0};

    // Its own position is far from the player, so a view placed there cannot be mistaken for one
    // that follows.
    VirtualCamera& chase = Virtual("Chase", 10, {100, 100, 100});
    chase.GetTransform().SetEulerAngles({30, 0, 0});
    chase.SetFollow(&player.GetTransform());
    chase.SetFollowOffset({0, 2, -4});

    // The player moves from x 5 to 6 and the offset adds (0, 2, -4), giving (6, 2, -4). The
    // camera's own 30 degree pitch does not turn the offset.
    Frame();
    // The brain runs after the late update, so it sees this frame's move.
    EXPECT_THAT(ViewPosition(), VectorNear({6, 2, -4}, kTolerance));
    EXPECT_THAT(view_.GetTransform().EulerAngles(), VectorNear({30, 0, 0}, kTolerance))
        << "own rotation without look-at";

    chase.SetLookAt(&player.GetTransform());
    Frame();
    EXPECT_THAT(ViewPosition(), VectorNear({7, 2, -4}, kTolerance));
    // The second frame brings the player to x 7, so the view looks along (0, -2, 4), normalised.
    const Vector3 toPlayer = glm::normalize(Vector3{7, 0, 0} - Vector3{7, 2, -4});
    EXPECT_THAT(view_.GetTransform().Forward(), VectorNear(toPlayer, kTolerance));

    engine::Destroy(&player);
    Frame();
    Frame();
    EXPECT_THAT(ViewPosition(), VectorNear({100, 100, 100}, kTolerance))
        << "a destroyed target counts as unset";
}

TEST_F(CameraBrainChoice, ReadsItsFieldsFromFiles) {
    // The template names its component by a type string, so the type has to be registered before
    // Instantiate.
    engine::RegisterCameraComponents();
    auto& lens = view_.AddComponent<engine::Camera>();
    const engine::Template rig{"guid-rig", "Rig", "rig.template.json", engine::Json::parse(R"({
      "objects": [ { "id": 1, "name": "Rig", "components": [],
        "children": [
          { "id": 2, "name": "Target", "transform": { "position": [0, 0, 8] } },
          { "id": 3, "name": "Area Camera", "components": [
              { "type": "VirtualCamera", "id": 30, "priority": 50, "follow": { "ref": 2 },
                "lookAt": { "ref": 2 }, "followOffset": [0, 3, -3], "fieldOfView": 40 } ] } ] } ] })")};
    // A rival with priority 10, which must lose to the 50 read from the template.
    Virtual("Default", 10, {0, 0, 0});
    SceneObject* root = engine::Instantiate(rig);
    ASSERT_NE(root, nullptr);
    Frame();
    VirtualCamera* chosen = brain_.ActiveVirtualCamera();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Owner().Name(), "Area Camera");
    EXPECT_EQ(chosen->FieldOfView(), 40.0f);
    EXPECT_EQ(lens.FieldOfView(), 40.0f) << "the real camera takes the chosen one's field of view";
    // The target at (0, 0, 8) plus the offset (0, 3, -3) gives (0, 3, 5), and from there the
    // target lies along (0, -3, 3).
    EXPECT_THAT(ViewPosition(), VectorNear({0, 3, 5}, kTolerance));
    EXPECT_THAT(view_.GetTransform().Forward(),
                VectorNear(glm::normalize(Vector3{0, -3, 3}), kTolerance));
}

}  // namespace
