/*
 * Slides a panel by its x anchors and checks, in frames of an eighth of a second, where the
 * anchors are and how often the finish event was raised. MakePanel sets everything up on an
 * inactive object and then activates it, which is when a play-on-awake slide starts. The later
 * tests cover an interrupted slide, a zero duration, an unknown type and an object without a
 * rectangle.
 */
#include "framework/fw/SlideUIAnimation.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using OrvFramework::Fw::SlideUIAnimation;
using Type = SlideUIAnimation::AnimationType;

// A full-width panel (anchors x 0 and 1, y 0.2 and 0.8) whose slide is set up before the
// component is created, as a scene file would have it.
class SlideCheck : public testsupport::EngineTest {
  protected:
    // The listener is attached before activation, so a slide that finishes during activation, as
    // with a zero duration, is counted too.
    SlideUIAnimation& MakePanel(bool playOnAwake, Type type, float duration) {
        engine::SceneObject& panel = Create("Panel");
        panel.SetActive(false);
        rect_ = &panel.AddComponent<engine::RectTransform>();
        rect_->SetAnchorMin({0.0f, 0.2f});
        rect_->SetAnchorMax({1.0f, 0.8f});
        auto& slide = panel.AddComponent<SlideUIAnimation>();
        slide.PlayOnAwake = playOnAwake;
        slide.Type = type;
        slide.DurationTime = duration;
        slide.OnAnimationFinish.AddListener([this] { ++finishes_; });
        panel.SetActive(true);
        return slide;
    }

    void ExpectAnchorsX(float minX, float maxX) const {
        EXPECT_FLOAT_EQ(rect_->AnchorMin().x, minX);
        EXPECT_FLOAT_EQ(rect_->AnchorMax().x, maxX);
        EXPECT_FLOAT_EQ(rect_->AnchorMin().y, 0.2f) << "only x moves";
        EXPECT_FLOAT_EQ(rect_->AnchorMax().y, 0.8f) << "only x moves";
    }

    engine::RectTransform* rect_ = nullptr;
    int finishes_ = 0;
};

// The start values are read right after activation, before any frame has run; the end values after
// the full duration.
struct SlideCase {
    const char* name;
    Type type;
    float startMin, startMax;
    float endMin, endMax;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class SlideTypes : public SlideCheck, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTypes, PlayOnAwakeMovesTheAnchorsAndFinishesOnceAfterTheDuration) {
    const SlideCase& c = GetParam();
    MakePanel(true, c.type, 0.5f);
    ExpectAnchorsX(c.startMin, c.startMax);

    // Three frames make 0.375 s of the 0.5 s, and the fourth lands on 0.5 exactly, since 0.125 has
    // no rounding error in binary.
    Frames(3, 0.125f);
    EXPECT_EQ(finishes_, 0);
    Frame(0.125f);
    ExpectAnchorsX(c.endMin, c.endMax);
    EXPECT_EQ(finishes_, 1);
    Frames(4, 0.125f);
    EXPECT_EQ(finishes_, 1);
}

// The panel keeps its width of 1 while off screen: 1.1 to 2.1 lies beyond the parent's right edge
// at 1, and -1.1 to -0.1 beyond its left edge at 0, each with a gap of 0.1.
INSTANTIATE_TEST_SUITE_P(
    SlideUIAnimation, SlideTypes,
    ::testing::Values(SlideCase{"RightIn", Type::RightIn, 1.1f, 2.1f, 0.0f, 1.0f},
                      SlideCase{"LeftIn", Type::LeftIn, -1.1f, -0.1f, 0.0f, 1.0f},
                      SlideCase{"RightOut", Type::RightOut, 0.0f, 1.0f, 1.1f, 2.1f},
                      SlideCase{"LeftOut", Type::LeftOut, 0.0f, 1.0f, -1.1f, -0.1f}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

TEST_F(SlideCheck, WithoutPlayOnAwakeOrWithAnUnknownTypeNothingMoves) {
    SlideUIAnimation& slide = MakePanel(false, Type::RightIn, 0.5f);
    ExpectAnchorsX(0.0f, 1.0f);
    slide.PlaySlide(static_cast<Type>(7));
    // Six frames are 0.75 s, longer than the duration, so a slide wrongly started would have moved
    // the anchors and finished.
    Frames(6, 0.125f);
    ExpectAnchorsX(0.0f, 1.0f);
    EXPECT_EQ(finishes_, 0);
}

TEST_F(SlideCheck, ASlideAskedForMidwayCompletesTheRunningOneFirst) {
    SlideUIAnimation& slide = MakePanel(true, Type::RightIn, 0.5f);
    Frame(0.125f);

    // Only 0.125 s of the slide in has passed. It jumps to its end and raises its finish inside
    // this call, and the slide out then takes its own full four frames from there.
    slide.PlaySlide(Type::LeftOut);
    EXPECT_EQ(finishes_, 1) << "the slide in finished where it was going";
    ExpectAnchorsX(0.0f, 1.0f);
    Frames(4, 0.125f);
    ExpectAnchorsX(-1.1f, -0.1f);
    EXPECT_EQ(finishes_, 2);
}

TEST_F(SlideCheck, AZeroDurationSlidesAndFinishesAtOnce) {
    MakePanel(true, Type::RightOut, 0.0f);
    ExpectAnchorsX(1.1f, 2.1f);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(SlideCheck, WithoutARectangleOneErrorLineNamesTheObject) {
    engine::SceneObject& bare = Create("Bare");
    auto& slide = bare.AddComponent<SlideUIAnimation>();
    // Capturing starts after the component is added, so the one error counted comes from
    // PlaySlide.
    engine::LogCapture log;
    slide.PlaySlide(Type::LeftIn);
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].context, "Bare");
}

}  // namespace
