/*
 * Checks how a UI marker follows a world-space target, first through the static clamping function
 * alone and then through whole frames. The fixture builds camera, target, canvas, panel and
 * marker, and each test moves the target, runs a frame and reads the marker's local position.
 * Expected positions come from the same camera's projection, so the tests hold no pixel constants
 * that depend on the field of view. Fields that a scene would set are fed in as JSON after the
 * component exists.
 */
#include "framework/fw/Tracking3DPosition.h"

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTest.h"
#include "support/NoReferences.h"
#include "support/VectorNear.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using OrvFramework::Fw::Tracking3DPosition;
using testsupport::VectorNear;

// Sets editor fields as a scene file would.
void ReadFields(engine::Component& component, const char* json) {
    const engine::Json document = engine::Json::parse(json);
    testsupport::NoReferences context;
    engine::FieldVisitor visitor(document, context);
    component.Fields(visitor);
}

// The reachable range on each axis is the area shrunk by the marker's own rectangle. At width 100
// the low bound is -500 + 50 = -450 and the high bound 500 - 50 = 450. At width 1200 they cross
// over, and the order of the two tests decides the result: 0 is below 100 and goes to 100, while
// 200 passes the low test and is cut to -100.
TEST(TrackingClampToArea, KeepsTheMarkerInsideTheAreaLowerBoundFirst) {
    struct Case {
        const char* name;
        float selfWidth;
        Vector2 point;
        Vector2 expected;
    };
    // The area runs from -500 to 500 on both axes; the marker is 100 high.
    const Case cases[] = {
        {"inside stays", 100, {120, -300}, {120, -300}},
        {"past the right edge", 100, {600, 0}, {450, 0}},
        {"past the left edge", 100, {-600, 0}, {-450, 0}},
        {"past a corner", 100, {900, -900}, {450, -450}},
        {"on the inner bound", 100, {450, 450}, {450, 450}},
        // Wider than the area: low bound 100, high bound -100.
        {"wider, below the low bound", 1200, {-600, 0}, {100, 0}},
        {"wider, between the bounds", 1200, {0, 0}, {100, 0}},
        {"wider, above the low bound", 1200, {200, 0}, {-100, 0}},
    };
    const Rect area{-500, -500, 1000, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rectangle is relative to the marker's own point, here its centre, so x starts at
        // minus half the width.
        const Rect self{-c.selfWidth / 2, -50, c.selfWidth, 100};
        EXPECT_EQ(Tracking3DPosition::ClampToArea(area, c.point, self), c.expected);
    }
}

// A full-screen overlay panel (1080 x 1920, its centre at its local origin) holds a marker
// 100 wide; the camera sits at the origin looking along +Z.
class TrackingMarker : public uitest::UiTest {
  protected:
    // Anchors at opposite corners with no size delta stretch the panel over the whole canvas. One
    // camera serves as both target camera and UI camera.
    TrackingMarker() {
        panel_.SetAnchorMin({0, 0});
        panel_.SetAnchorMax({1, 1});
        panel_.SetSizeDelta({0, 0});
        tracking_.SetTrackParams(&target_.GetTransform(), &camera_, &camera_);
    }

    // Where the marker should be without clamping: the target's pixel less the panel's centre.
    Vector2 Projected(Vector3 world) const {
        const Vector3 screen = camera_.WorldToScreenPoint(world);
        // Screen pixels count from a corner, the panel's local space from its centre, hence the
        // shift by half of 1080 x 1920.
        return Vector2{screen.x, screen.y} - Vector2{540, 960};
    }
    Vector2 MarkerAt() const { return Vector2(marker_.GetTransform().LocalPosition()); }

    // The order of these members matters: they are initialised from top to bottom, and the panel,
    // the marker and the component are each built from an earlier one.
    engine::Camera& camera_ = Create("Camera").AddComponent<engine::Camera>();
    engine::SceneObject& target_ = Create("Target");
    engine::Canvas& canvas_ = MakeCanvas();
    engine::RectTransform& panel_ = MakeRect(canvas_.Owner(), "Panel", {0, 0}, {0, 0}, {0, 0});
    engine::RectTransform& marker_ =
        MakeRect(panel_.Owner(), "Marker", {0.5f, 0.5f}, {7, 7}, {100, 100});
    Tracking3DPosition& tracking_ = marker_.Owner().AddComponent<Tracking3DPosition>();
};

TEST_F(TrackingMarker, FollowsTheTargetWithItsOffsetEveryFrame) {
    target_.GetTransform().SetPosition({2, 0, 10});
    Frame();
    EXPECT_THAT(MarkerAt(), VectorNear(Projected({2, 0, 10}), 0.01f));
    // The projected point carries a depth, which must not leak into the marker's local z.
    EXPECT_FLOAT_EQ(marker_.GetTransform().LocalPosition().z, 0.0f);

    // The offset is added in world space before projecting: (-1, 0, 20) becomes (-1, 1, 20).
    ReadFields(tracking_, R"({"_offset": [0, 1, 0]})");
    target_.GetTransform().SetPosition({-1, 0, 20});
    Frame();
    EXPECT_THAT(MarkerAt(), VectorNear(Projected({-1, 1, 20}), 0.01f));
}

// Dividing by a negative depth flips the projection, so a target behind and to the right lands far
// to the left. Clamping has to undo that flip first, or the marker would sit on the wrong edge.
TEST_F(TrackingMarker, BehindTheCameraFollowsTheMirrorOrShowsOnTheOppositeEdgeWhenClamped) {
    const Vector3 behindRight{30, 0, -10};
    target_.GetTransform().SetPosition(behindRight);
    Frame();
    const Vector2 mirrored = Projected(behindRight);
    ASSERT_LT(mirrored.x, -540.0f) << "the projection puts it far off to the left";
    EXPECT_THAT(MarkerAt(), VectorNear(mirrored, 0.05f)) << "unclamped, wherever it falls";

    ReadFields(tracking_, R"({"_clampScreenEdge": true})");
    Frame();
    // The right edge is at 540 and the marker's half width is 50, which gives 490.
    EXPECT_THAT(MarkerAt(), VectorNear({490, 0}, 0.01f)) << "on its own side, at the edge";

    target_.GetTransform().SetPosition({0, 0, 10});
    Frame();
    EXPECT_THAT(MarkerAt(), VectorNear({0, 0}, 0.01f)) << "inside: not clamped";
}

TEST_F(TrackingMarker, MissingOrDestroyedReferencesLeaveTheMarkerWhereItIs) {
    target_.GetTransform().SetPosition({2, 0, 10});
    const Vector2 start = MarkerAt();
    struct Case {
        const char* name;
        engine::Transform* target;
        engine::Camera* targetCamera;
        engine::Camera* uiCamera;
    };
    const Case cases[] = {
        {"no target", nullptr, &camera_, &camera_},
        {"no target camera", &target_.GetTransform(), nullptr, &camera_},
        {"no UI camera", &target_.GetTransform(), &camera_, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracking_.SetTrackParams(c.target, c.targetCamera, c.uiCamera);
        Frame();
        // Compared exactly, since a skipped update writes nothing and leaves no rounding.
        EXPECT_EQ(MarkerAt(), start);
    }

    tracking_.SetTrackParams(&target_.GetTransform(), &camera_, &camera_);
    engine::Destroy(&target_);
    Frame();  // the target goes at the end of this frame
    // The target was still alive when that frame updated, so the marker may have moved. Putting it
    // back makes the next frame show only what a destroyed target does.
    marker_.GetTransform().SetLocalPosition({start.x, start.y, 0});
    Frame();
    EXPECT_EQ(MarkerAt(), start) << "destroyed";
}

}  // namespace
