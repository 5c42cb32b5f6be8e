/*
 * Checks how a camera maps world points to pixels and depth, which aspect and projection it uses,
 * and which camera a search over the scenes finds first. The parameterised cases each place one
 * camera and compare one projected point. The other tests change the projection, the aspect or the
 * loaded scenes and read the effect back through the camera.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

constexpr float kTan30 = 0.57735027f;

struct ProjectionCase {
    const char* name;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    // When empty, the camera takes the aspect of the screen size passed to the projection, here
    // 1000 / 500 = 2.
    std::optional<float> aspect;
    Vector3 world;
    Vector3 screen;  // on a 1000 x 500 screen, 60 degrees vertical
};

class CameraProjection : public testsupport::EngineTest,
                         public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjection, WorldToScreenPointGivesPixelsAndDepth) {
    const ProjectionCase& c = GetParam();
    engine::SceneObject& object = Create("Camera");
    object.GetTransform().SetPosition(c.cameraPosition);
    object.GetTransform().SetEulerAngles(c.cameraEuler);
    Camera& camera = object.AddComponent<Camera>();
    if (c.aspect) {
        camera.SetAspect(*c.aspect);
    }

    const Vector3 screen = camera.WorldToScreenPoint(c.world, Vector2(1000.0f, 500.0f));
    // Pixel values run up to 1000, where floats are coarser than at depths near 10, so x and y get
    // the wider tolerance.
    EXPECT_NEAR(screen.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
}

// In the last case the camera at (1, 2, 3) is turned 90 degrees about y and looks along +x. The
// point is 10 ahead and 5 * tan 30 up, halfway from the centre to the top edge, so y = 250 + 125 =
// 375; pixels count upwards. With an explicit aspect of 1 the right edge lies at 10 * tan 30
// instead of 20 * tan 30, yet still maps to pixel 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjection,
    ::testing::Values(
        ProjectionCase{"StraightAheadIsTheCentre", {}, {}, {}, {0, 0, 10}, {500, 250, 10}},
        ProjectionCase{
            "TopOfTheViewIsTheTopEdge", {}, {}, {}, {0, 10 * kTan30, 10}, {500, 500, 10}},
        ProjectionCase{"RightOfTheViewFollowsTheScreenAspect",
                       {},
                       {},
                       {},
                       {20 * kTan30, 0, 10},
                       {1000, 250, 10}},
        ProjectionCase{"AnExplicitAspectWins", {}, {}, 1.0f, {10 * kTan30, 0, 10}, {1000, 250, 10}},
        ProjectionCase{"BehindHasNegativeDepth", {}, {}, {}, {0, 0, -5}, {500, 250, -5}},
        ProjectionCase{"PlacementAndRotationAreTheCamerasOwn",
                       {1, 2, 3},
                       {0, 90, 0},
                       {},
                       {11, 2 + 5 * kTan30, 3},
                       {500, 375, 10}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) {
        return std::string(info.param.name);
    });

class CameraSetup : public testsupport::EngineTest {};

TEST_F(CameraSetup, AProjectionSetInOneStepReplacesThePerspectiveUntilReset) {
    Camera& camera = Create("Camera").AddComponent<Camera>();
    // The view box is 20 wide and 10 high, so x = 5 is three quarters across (750 of 1000) and y =
    // 2.5 three quarters up (375 of 500). Depth stays the distance of 40 and is not normalised
    // over the clip range.
    camera.SetProjectionMatrix(glm::orthoLH_NO(-10.0f, 10.0f, -5.0f, 5.0f, 0.3f, 100.0f));
    const Vector3 ortho = camera.WorldToScreenPoint({5, 2.5f, 40}, Vector2(1000, 500));
    EXPECT_NEAR(ortho.x, 750.0f, 1e-3f);
    EXPECT_NEAR(ortho.y, 375.0f, 1e-3f);
    EXPECT_NEAR(ortho.z, 40.0f, 1e-4f);

    camera.ResetProjectionMatrix();
    EXPECT_FALSE(camera.HasCustomProjection());
    const Vector3 perspective = camera.WorldToScreenPoint({0, 0, 40}, Vector2(1000, 500));
    EXPECT_NEAR(perspective.x, 500.0f, 1e-3f);
}

TEST_F(CameraSetup, AspectFollowsTheScreenUnlessSet) {
    // The screen size is global, so the Reset at the end keeps it from reaching later tests. The
    // checks between are EXPECT, which lets a failing one still get there.
    engine::Screen::SetSize(800, 400);
    Camera& camera = Create("Camera").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    camera.SetAspect(0.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    engine::Screen::Reset();
}

TEST_F(CameraSetup, FieldsAndFirstActiveComeFromTheSceneFile) {
    engine::RegisterRenderComponents();
    engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/engine/render/fixtures");
    // Searched before the load, so that the camera found afterwards must come from the scene file.
    EXPECT_EQ(Camera::FindFirstActive(), nullptr) << "the test scene has no camera";

    ASSERT_NE(engine::AssetDatabase::LoadSceneNow("Cameras"), nullptr);
    Camera* found = Camera::FindFirstActive();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Owner().Name(), "Main") << "the camera on an inactive object is skipped";
    EXPECT_FLOAT_EQ(found->NearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(found->FarClipPlane(), 250.0f);
    EXPECT_FLOAT_EQ(found->FieldOfView(), 45.0f);
    EXPECT_NEAR(found->ClearColor().b, 0.6f, 1e-3f);

    // This camera is created last but belongs to the test scene, which precedes the loaded one, so
    // it now wins over Main.
    Camera& first = Create("InTest").AddComponent<Camera>();
    EXPECT_EQ(Camera::FindFirstActive(), &first) << "scenes are searched in load order";
}

}  // namespace
