/*
 * Checks the conversion of a screen pixel to a point in a rectangle's own plane, and the camera
 * ray it relies on in the 3D world. Each table row places one rectangle, optionally under a canvas
 * and optionally with a camera, and names either the local point or no point at all. A separate
 * test sends a camera ray out and projects it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "support/VectorNear.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using testsupport::VectorNear;

// With the rectangle 10 units ahead, the top-centre pixel is expected at 10 * tan 30 degrees, so
// the default camera's vertical view angle is 60 degrees.
constexpr float kTan30 = 0.57735027f;
constexpr Vector2 kScreenCentre{540.0f, 960.0f};

// Where the rectangle is: under a canvas (its world is canvas pixels) or in the 3D world, and
// whether a camera is given (at the origin, looking along +Z on the default screen).
enum class Setup { Canvas, CanvasAndCamera, World, WorldAndCamera };

struct LocalCase {
    const char* name;
    Setup setup;
    Vector3 position;  // of the rectangle's object, in world space
    Vector3 euler;
    Vector2 screenPoint;
    // Empty means that the pixel has no point on the plane; a hit exactly at the pivot would be
    // (0, 0) instead.
    std::optional<Vector2> expected;
};

// googletest finds this overload through the argument's type, so it has to stay in the same
// namespace as LocalCase.
void PrintTo(const LocalCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenPointToRectLocal : public uitest::UiTest,
                               public ::testing::WithParamInterface<LocalCase> {};

TEST_P(ScreenPointToRectLocal, MeetsTheRectanglesPlaneOrFindsNoPoint) {
    const LocalCase& c = GetParam();
    engine::SceneObject& object = Create("Rect");
    if (c.setup == Setup::Canvas || c.setup == Setup::CanvasAndCamera) {
        engine::Canvas& canvas = MakeCanvas();
        // The layout puts the canvas in its final place before the child gets a world position; if
        // the parent moved afterwards, the child would be carried along.
        canvas.UpdateLayout();
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
    }
    // The position is set in world space after parenting, so one value means the same thing with
    // or without a canvas above it.
    object.GetTransform().SetPosition(c.position);
    object.GetTransform().SetEulerAngles(c.euler);
    auto& rect = object.AddComponent<RectTransform>();
    const bool withCamera = c.setup == Setup::CanvasAndCamera || c.setup == Setup::WorldAndCamera;
    const engine::Camera* camera =
        withCamera ? &Create("Camera").AddComponent<engine::Camera>() : nullptr;

    const std::optional<Vector2> local = rect.ScreenPointToLocal(c.screenPoint, camera);
    // Both sides must agree on whether there is a point, which also makes it valid to dereference
    // the expected value below.
    ASSERT_EQ(local.has_value(), c.expected.has_value());
    if (local) {
        EXPECT_THAT(*local, VectorNear(*c.expected, 1e-2f));
    }
}

constexpr Vector3 kOnCanvas{600, 900, 0};
constexpr Vector3 kAhead{0, 0, 10};
constexpr Vector3 kYaw60{0, 60, 0};
constexpr Vector3 kYaw90{0, 90, 0};

// In CanvasPixels the answer is the pixel minus the pivot: 650 - 600 = 50 and 880 - 900 = -20. The
// sign of the distance matters just for a camera: BehindTheCamera finds nothing, although
// TiltedOnTheCanvas accepts a meeting point behind. A yaw of 90 degrees turns the plane parallel
// to the ray, so they never meet.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPointToRectLocal,
    ::testing::Values(
        LocalCase{"CanvasPixels", Setup::Canvas, kOnCanvas, {}, {650, 880}, Vector2{50, -20}},
        LocalCase{"CameraPlaysNoPartUnderACanvas",
                  Setup::CanvasAndCamera,
                  kOnCanvas,
                  {},
                  {650, 880},
                  Vector2{50, -20}},
        // Met along the canvas's forward, 86.6 pixels behind: 100 along the tilted x axis.
        LocalCase{
            "TiltedOnTheCanvas", Setup::Canvas, kOnCanvas, kYaw60, {650, 900}, Vector2{100, 0}},
        LocalCase{"EdgeOnToTheCanvas", Setup::Canvas, kOnCanvas, kYaw90, {650, 900}, {}},
        LocalCase{"InTheWorldThroughTheCamera",
                  Setup::WorldAndCamera,
                  kAhead,
                  {},
                  {540, 1920},
                  Vector2{0, 10 * kTan30}},
        LocalCase{"InTheWorldWithoutACamera", Setup::World, kAhead, {}, kScreenCentre, {}},
        LocalCase{
            "ParallelToTheCamerasRay", Setup::WorldAndCamera, kAhead, kYaw90, kScreenCentre, {}},
        LocalCase{"BehindTheCamera", Setup::WorldAndCamera, -kAhead, {}, kScreenCentre, {}}),
    [](const ::testing::TestParamInfo<LocalCase>& info) { return std::string(info.param.name); });

class CameraRay : public uitest::UiTest {};

TEST_F(CameraRay, RayThroughAPixelProjectsBackOntoItAndAnEmptyScreenStaysFinite) {
    engine::SceneObject& object = Create("Camera");
    object.GetTransform().SetPosition({1, 2, 3});
    object.GetTransform().SetEulerAngles({20, 40, 0});
    const auto& camera = object.AddComponent<engine::Camera>();

    // The rotated and shifted camera makes the round trip depend on its full placement; a camera
    // at the origin would hide a missing translation.
    const engine::Ray ray = camera.ScreenPointToRay({200, 1500});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const Vector3 back = camera.WorldToScreenPoint(ray.At(25.0f));
    EXPECT_THAT(Vector2(back), VectorNear({200, 1500}, 0.05f));
    EXPECT_GT(back.z, 0.0f) << "the ray goes away from the camera";

    // A zero width or height would put a division by zero into the aspect ratio or the pixel
    // mapping, so both directions of the conversion are tried with each side empty and with both.
    for (const Vector2 size : {Vector2{0, 0}, Vector2{0, 500}, Vector2{500, 0}}) {
        const Vector3 screen = camera.WorldToScreenPoint({4, 5, 20}, size);
        const engine::Ray empty = camera.ScreenPointToRay({0, 0}, size);
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.z));
        EXPECT_TRUE(std::isfinite(empty.direction.x) && std::isfinite(empty.direction.y) &&
                    std::isfinite(empty.direction.z));
    }
}

}  // namespace
