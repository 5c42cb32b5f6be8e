#include "engine/ui/TextLinkHit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "support/FixedWidthMeasurer.h"

namespace {

using engine::CanvasRenderMode;
using engine::Vector2;

// Faces of 20 pixels: 10 per byte, 15 above the baseline, 5 below, 22 from line to line.
class TextLinkHitTest : public uitest::UiTest {
  protected:
    TextLinkHitTest() {
        engine::TextMeasurer::Install(std::make_shared<testsupport::FixedWidthMeasurer>());
    }

    // A label whose rectangle runs from (100, 250) to (300, 350) on the screen.
    engine::Text& MakeLabel(CanvasRenderMode mode, const std::string& text) {
        engine::Canvas& canvas = MakeCanvas();
        canvas.SetRenderMode(mode);
        if (mode == CanvasRenderMode::Camera) {
            camera_ = &Create("UiCamera").AddComponent<engine::Camera>();
            canvas.SetWorldCamera(camera_);
        }
        engine::RectTransform& rect =
            MakeRect(canvas.Owner(), "Label", Vector2{0.0f}, {200.0f, 300.0f}, {200.0f, 100.0f});
        auto& label = rect.Owner().AddComponent<engine::Text>();
        label.SetFontSize(20);
        label.SetText(text);
        return label;
    }

    engine::Camera* camera_ = nullptr;
};

struct HitCase {
    const char* name;
    Vector2 point;
    int index;
    const char* id;
};

class TextLinkHitOnTwoLines : public TextLinkHitTest,
                              public ::testing::WithParamInterface<HitCase> {};

// Line one: "read " then "terms" at x 50..100 of the box, from its top down to 20 below it.
// Line two, 22 lower: "or " then "policy" at x 30..90, from 22 to 42 below the top.
TEST_P(TextLinkHitOnTwoLines, FindsTheLinkUnderThePointInBothRenderModes) {
    const HitCase& c = GetParam();
    for (const CanvasRenderMode mode : {CanvasRenderMode::Overlay, CanvasRenderMode::Camera}) {
        SCOPED_TRACE(mode == CanvasRenderMode::Overlay ? "overlay" : "camera");
        const engine::Text& label = MakeLabel(
            mode, "read <link=https://a.example/terms>terms</link> now\nor <link=second>policy");
        const engine::TextLinkHit hit = engine::FindLinkAt(label, c.point, camera_);
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.id, c.id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinkHitOnTwoLines,
    ::testing::Values(HitCase{"firstLink", {175.0f, 340.0f}, 0, "https://a.example/terms"},
                      HitCase{
                          "firstLinksFirstPixel", {150.0f, 349.5f}, 0, "https://a.example/terms"},
                      HitCase{"secondLinkOnTheSecondLine", {160.0f, 318.0f}, 1, "second"},
                      HitCase{"plainWordBeforeALink", {120.0f, 340.0f}, -1, ""},
                      HitCase{"spaceAfterALink", {205.0f, 340.0f}, -1, ""},
                      HitCase{"betweenTheLines", {175.0f, 329.0f}, -1, ""},
                      HitCase{"belowTheText", {175.0f, 260.0f}, -1, ""},
                      HitCase{"outsideTheLabel", {500.0f, 340.0f}, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The box and the text are scaled with the canvas, and the block sits where the alignment puts
// it: 20 pixels of text in the lower-right corner of a 200 x 100 pixel box at (100, 150).
TEST_F(TextLinkHitTest, FollowsTheCanvasScaleAndTheAlignment) {
    engine::Canvas& canvas = MakeCanvas();
    canvas.SetScaleFactor(2.0f);
    engine::RectTransform& rect =
        MakeRect(canvas.Owner(), "Label", Vector2{0.0f}, {100.0f, 100.0f}, {100.0f, 50.0f});
    auto& label = rect.Owner().AddComponent<engine::Text>();
    label.SetFontSize(10);
    label.SetAlignment(engine::TextAlignment::LowerRight);
    label.SetText("<link=x>ab</link>");
    canvas.UpdateLayout();

    EXPECT_EQ(engine::FindLinkAt(label, {290.0f, 160.0f}, nullptr).index, 0);
    EXPECT_EQ(engine::FindLinkAt(label, {270.0f, 160.0f}, nullptr).index, -1);
    EXPECT_EQ(engine::FindLinkAt(label, {290.0f, 175.0f}, nullptr).index, -1);
}

TEST_F(TextLinkHitTest, FindsNothingWithoutAMeasurerOrWhenTheLabelIsOff) {
    engine::Text& label = MakeLabel(CanvasRenderMode::Overlay, "read <link=a>terms</link>");
    const Vector2 onTheLink{175.0f, 340.0f};
    ASSERT_EQ(engine::FindLinkAt(label, onTheLink, nullptr).index, 0);

    label.SetEnabled(false);
    EXPECT_EQ(engine::FindLinkAt(label, onTheLink, nullptr).index, -1);
    label.SetEnabled(true);
    engine::TextMeasurer::Install(nullptr);
    EXPECT_EQ(engine::FindLinkAt(label, onTheLink, nullptr).index, -1);
}

}  // namespace
