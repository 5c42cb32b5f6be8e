/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size into a rectangle,
 * and how that placement stays in step with the object's Transform and its Canvas. The first table
 * feeds plain numbers to the static ResolveInParent, so it builds no scene. The later tests build
 * small trees under a root canvas and compare the anchored view of a placement with the transform
 * view. On the default 1080 by 1920 screen the root's pivot sits at (540, 960), so world and
 * canvas-local positions differ by that much. Tests that change the screen or a parent's size run
 * a layout pass before reading results.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectFile.h"
#include "engine/render/Screen.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The position is the pivot's offset from its anchor point, and the size is added to the span
// between the anchors, so it can be negative. Along one axis the expected numbers follow length =
// (anchorMax - anchorMin) * parent length + size, and start = parent start + (anchorMin +
// (anchorMax - anchorMin) * pivot) * parent length + position - pivot * length.
struct ResolveCase {
    const char* name;
    Rect parent;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ResolveCase& c, std::ostream* out) {
    *out << c.name;
}

class RectResolution : public ::testing::TestWithParam<ResolveCase> {};

// The arguments are of the same few types, so a swapped pair of vectors would still compile. The
// cases use different values for them to make such a mix-up show.
TEST_P(RectResolution, AnchorsPivotAndSizeGiveTheRectInTheParent) {
    const ResolveCase& c = GetParam();
    const Rect rect = RectTransform::ResolveInParent(c.parent, c.anchorMin, c.anchorMax, c.pivot,
                                                     c.position, c.size);
    EXPECT_FLOAT_EQ(rect.x, c.expected.x);
    EXPECT_FLOAT_EQ(rect.y, c.expected.y);
    EXPECT_FLOAT_EQ(rect.width, c.expected.width);
    EXPECT_FLOAT_EQ(rect.height, c.expected.height);
}

// The x and y are the lower-left corner measured from the pivot, -1080/2 and -1920/2, which puts
// the right and top edges at 540 and 960.
constexpr Rect kPortrait{-540.0f, -960.0f, 1080.0f, 1920.0f};  // a root canvas, pivot centred

// TopBarStretchedAcross shows both kinds of axis at once. Its x anchors span the parent, so the
// width is 1080 + 0. Its y anchors coincide at the top edge, so the height is the plain 200, and
// pivot y 1 hangs the bar below 960, at 960 - 200 = 760. The last case has an empty parent
// rectangle, where the anchors contribute nothing: x is 7 - 0.5 * 10 = 2. The lambda turns each
// name into part of a test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectResolution,
    ::testing::Values(
        ResolveCase{"CentredPoint",
                    kPortrait,
                    {0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0, 0},
                    {100, 50},
                    {-50, -25, 100, 50}},
        ResolveCase{"OffsetFromCentre",
                    kPortrait,
                    {0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {30, -40},
                    {100, 50},
                    {-20, -65, 100, 50}},
        ResolveCase{
            "StretchFills", kPortrait, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, kPortrait},
        ResolveCase{"StretchWithInset",
                    kPortrait,
                    {0, 0},
                    {1, 1},
                    {0.5f, 0.5f},
                    {0, 0},
                    {-40, -40},
                    {-520, -940, 1040, 1880}},
        ResolveCase{"TopRightCorner",
                    kPortrait,
                    {1, 1},
                    {1, 1},
                    {1, 1},
                    {-10, -10},
                    {100, 50},
                    {430, 900, 100, 50}},
        ResolveCase{"BottomLeftCorner",
                    kPortrait,
                    {0, 0},
                    {0, 0},
                    {0, 0},
                    {20, 30},
                    {200, 100},
                    {-520, -930, 200, 100}},
        ResolveCase{"TopBarStretchedAcross",
                    kPortrait,
                    {0, 1},
                    {1, 1},
                    {0.5f, 1},
                    {0, 0},
                    {0, 200},
                    {-540, 760, 1080, 200}},
        ResolveCase{"PivotPlacesTheAnchorPointInsideTheRect",
                    kPortrait,
                    {0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0, 1},
                    {0, 0},
                    {100, 50},
                    {0, -50, 100, 50}},
        ResolveCase{"PartialStretchInAnOffsetParent",
                    {0, 0, 200, 100},
                    {0.25f, 0.5f},
                    {0.75f, 0.5f},
                    {0.5f, 0.5f},
                    {0, 10},
                    {0, 20},
                    {50, 50, 100, 20}},
        ResolveCase{"NoParentRectMeansPositionIsLocal",
                    {},
                    {0, 0},
                    {1, 1},
                    {0.5f, 0.5f},
                    {7, 9},
                    {10, 20},
                    {2, -1, 10, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformSync : public uitest::UiTest {};

// World positions under a scale-1 root canvas are screen pixels counted from the lower-left
// corner, while a child's local position counts from the canvas pivot. The corner's pivot is 10
// inside the top right: 1080 - 10 = 1070 in the world, and 1070 - 540 = 530 locally.
TEST_F(RectTransformSync, RootCanvasCoversTheScreenInPixels) {
    engine::Canvas& canvas = MakeCanvas();
    auto& root = *canvas.GetComponent<RectTransform>();
    EXPECT_EQ(root.Size(), Vector2(1080.0f, 1920.0f));
    RectTransform& corner = MakeRect(canvas.Owner(), "Corner", {1, 1}, {-10, -10}, {20, 20});
    EXPECT_EQ(corner.GetTransform().Position(), Vector3(1070.0f, 1910.0f, 0.0f));
    EXPECT_EQ(corner.GetTransform().LocalPosition(), Vector3(530.0f, 950.0f, 0.0f));
}

// The anchored position has to follow direct writes to the Transform, without a layout pass in
// between.
TEST_F(RectTransformSync, TransformWritesBecomeTheAnchoredPosition) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.Owner(), "R", {1, 1}, {0, 0}, {20, 20});
    // The top-right anchor is at (540, 960) from the canvas pivot, so the new anchored position is
    // 500 - 540 = -40 and 900 - 960 = -60. Anchors have no depth, so z passes through as 3.
    rect.GetTransform().SetLocalPosition({500.0f, 900.0f, 3.0f});
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(-40.0f, -60.0f, 3.0f));
    // A world-space move goes through a different Transform call and must be picked up as well; at
    // canvas scale 1, 10 world units add 10 to the anchored x.
    rect.GetTransform().Translate({10.0f, 0.0f, 0.0f}, engine::Space::World);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-30.0f, -60.0f));
}

// When a parent changes size, the anchored position is the value that is kept and the local
// position is worked out again from it. Keeping the local position instead would leave the badge
// behind when the panel's corner moves.
TEST_F(RectTransformSync, ParentResizeKeepsTheAnchoredPositionAndMovesTheTransform) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.Owner(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& badge = MakeRect(panel.Owner(), "Badge", {1, 1}, {-10, -10}, {20, 20});
    // Half of the 400 panel is 200, less the 10 inset. After the resize to 600 by 200 the same sum
    // gives 300 - 10 = 290 and 100 - 10 = 90.
    EXPECT_EQ(badge.GetTransform().LocalPosition(), Vector3(190.0f, 190.0f, 0.0f));

    panel.SetSizeDelta({600, 200});
    Frame();  // the canvas's layout pass
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(badge.GetTransform().LocalPosition(), Vector3(290.0f, 90.0f, 0.0f));
}

// The screen size is changed after the tree exists, so the root has to take up the new size and
// pass it down to the corner within a single frame.
TEST_F(RectTransformSync, ScreenChangesReachTheTreeAtTheNextFrame) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& corner = MakeRect(canvas.Owner(), "Corner", {1, 1}, {-10, -10}, {20, 20});
    engine::Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_EQ(canvas.GetComponent<RectTransform>()->Size(), Vector2(1920.0f, 1080.0f));
    EXPECT_EQ(corner.GetTransform().Position(), Vector3(1910.0f, 1070.0f, 0.0f));
}

// A reference of (0, 0) means that none is set, and then the configured factor applies. The match
// runs from 0, which follows the width, to 1, which follows the height.
struct ScaleCase {
    const char* name;
    int screenWidth, screenHeight;
    Vector2 reference;
    float match;
    float configured;
    float expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

// UiTest is a googletest fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class CanvasScale : public uitest::UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, ScaleFactorFollowsTheScreenAgainstTheReference) {
    const ScaleCase& c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    engine::Canvas& canvas = MakeCanvas();
    canvas.SetReferenceResolution(c.reference);
    canvas.SetMatchWidthOrHeight(c.match);
    canvas.SetScaleFactor(c.configured);
    // The factor is read before UpdateLayout, so it must follow from the screen and the settings
    // without waiting for a layout.
    EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-5f);
    canvas.UpdateLayout();
    const Vector2 size = canvas.GetComponent<RectTransform>()->Size();
    // The root's size is in canvas units, so multiplying by the factor must return the screen
    // width in pixels. With LandscapeMatchHeight the width is 1920 / 0.5625, about 3413.3 units,
    // and the looser tolerance leaves room for rounding in numbers of that size.
    EXPECT_NEAR(size.x * canvas.ScaleFactor(), static_cast<float>(c.screenWidth), 1e-2f);
}

// The blend between width and height is geometric: in LandscapeBlended the ratios 1920/1080 and
// 1080/1920 at match 0.5 multiply to exactly 1, where a plain average would give about 1.17.
// Without a reference, a configured factor of 0 falls back to 1, which avoids a canvas of scale
// zero.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScale,
    ::testing::Values(
        ScaleCase{"SameAsReference", 1080, 1920, {1080, 1920}, 0, 1, 1.0f},
        ScaleCase{"HalfSize", 540, 960, {1080, 1920}, 0, 1, 0.5f},
        ScaleCase{"LandscapeMatchWidth", 1920, 1080, {1080, 1920}, 0, 1, 1920.0f / 1080.0f},
        ScaleCase{"LandscapeMatchHeight", 1920, 1080, {1080, 1920}, 1, 1, 1080.0f / 1920.0f},
        ScaleCase{"LandscapeBlended", 1920, 1080, {1080, 1920}, 0.5f, 1, 1.0f},
        ScaleCase{"NoReferenceUsesConfigured", 1080, 1920, {0, 0}, 0, 2, 2.0f},
        ScaleCase{"NonPositiveConfiguredIsOne", 1080, 1920, {0, 0}, 0, 0, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformSync, ScreenPointsMapThroughAScaledCanvas) {
    engine::Canvas& canvas = MakeCanvas();
    canvas.SetReferenceResolution({540, 960});  // scale 2 on the default screen
    canvas.UpdateLayout();
    // The rectangle covers 0 to 100 canvas units on both axes, hence 0 to 200 pixels at scale 2.
    RectTransform& rect = MakeRect(canvas.Owner(), "R", {0, 0}, {50, 50}, {100, 100});

    const auto screen = rect.ScreenRect();
    ASSERT_TRUE(screen.has_value());
    EXPECT_FLOAT_EQ(screen->x, 0.0f);
    EXPECT_FLOAT_EQ(screen->y, 0.0f);
    EXPECT_FLOAT_EQ(screen->width, 200.0f);
    EXPECT_FLOAT_EQ(screen->height, 200.0f);

    // The pixel is first divided by the scale, giving (75, 10), and then measured from the pivot
    // at (50, 50), which leaves (25, -40).
    const auto local = rect.ScreenPointToLocal({150.0f, 20.0f});
    ASSERT_TRUE(local.has_value());
    EXPECT_FLOAT_EQ(local->x, 25.0f);
    EXPECT_FLOAT_EQ(local->y, -40.0f);
    EXPECT_TRUE(rect.ContainsScreenPoint({200.0f, 200.0f})) << "edges belong to the rect";
    EXPECT_FALSE(rect.ContainsScreenPoint({201.0f, 100.0f}));
}

// Object 2 gives both a transform position and an anchoredPosition, and the anchored one replaces
// the whole position, including the file's z of 3. Object 3 gives no anchoredPosition, so its
// transform position stands and the anchored value is derived from it.
TEST_F(RectTransformSync, FileAnchoredPositionWinsAndItsAbsenceKeepsTheTransform) {
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}],
       "children": [
         {"id": 2, "name": "Anchored", "transform": {"position": [1, 2, 3]},
          "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                          "sizeDelta": [20, 20], "anchoredPosition": [-10, -10]}]},
         {"id": 3, "name": "Placed", "transform": {"position": [100, 200, 0]},
          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                          "pivot": [0, 0]}]}]}]})");
    engine::BuiltObjects built = engine::BuildObjects(document, "ui.json");
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    // The sizes are asserted, not merely expected, because the lines below index into these lists.
    ASSERT_EQ(roots.size(), 1u);
    const auto& children = roots[0]->GetTransform().Children();
    ASSERT_EQ(children.size(), 2u);

    auto* anchored = children[0]->Owner().GetComponent<RectTransform>();
    EXPECT_EQ(anchored->AnchoredPosition3D(), Vector3(-10.0f, -10.0f, 0.0f));
    EXPECT_EQ(anchored->GetTransform().Position(), Vector3(1070.0f, 1910.0f, 0.0f));

    auto* placed = children[1]->Owner().GetComponent<RectTransform>();
    EXPECT_EQ(placed->GetTransform().LocalPosition(), Vector3(100.0f, 200.0f, 0.0f));
    // The bottom-left anchor lies at (-540, -960) from the canvas pivot, so the local (100, 200)
    // is (640, 1160) away from it.
    EXPECT_EQ(placed->AnchoredPosition(), Vector2(640.0f, 1160.0f));
}

// The last argument of Instantiate chooses what survives the change of parent: false keeps the
// anchored position, true keeps the place in the world.
TEST_F(RectTransformSync, ClonesKeepTheAnchoredPositionOrTheWorldPlacementAsAsked) {
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& left = MakeRect(canvas.Owner(), "Left", {0, 0}, {200, 200}, {300, 300});
    RectTransform& right = MakeRect(canvas.Owner(), "Right", {1, 1}, {-200, -200}, {100, 100});
    RectTransform& badge = MakeRect(left.Owner(), "Badge", {1, 1}, {-10, -10}, {20, 20});
    const Vector3 badgeWorld = badge.GetTransform().Position();

    engine::SceneObject* kept = engine::Instantiate(badge.Owner(), right.GetTransform(), false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-10.0f, -10.0f));
    // The right panel is centred at (880, 1720) and is 100 wide and high, so its top-right corner
    // is (930, 1770); the same inset of 10 gives (920, 1760).
    EXPECT_EQ(kept->GetTransform().Position(), Vector3(920.0f, 1760.0f, 0.0f));

    engine::SceneObject* moved = engine::Instantiate(badge.Owner(), right.GetTransform(), true);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetTransform().Position(), badgeWorld);
    // A layout pass places rectangles from their anchored positions, so a clone that kept a stale
    // (-10, -10) would jump to the new parent's corner here.
    Frame();
    EXPECT_EQ(moved->GetTransform().Position(), badgeWorld) << "the layout pass keeps it there";
}

}  // namespace
