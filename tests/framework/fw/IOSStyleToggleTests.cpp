/*
 * Builds a switch from scene data, flips its toggle and reads the knob's x and the background
 * colour while they animate. The start cases show that the toggle state, not the saved knob place,
 * decides the first look. The last test flips twice in quick succession to see the second flip
 * finish the first. Its frame counts rest on a frame of 0.02 s.
 */
#include "framework/fw/IOSStyleToggle.h"

#include <string>

#include <gtest/gtest.h>

#include "ToggleWidgetTest.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

using OrvFramework::Fw::IOSStyleToggle;

// A switch: a toggle with a background image and a knob 30 units off centre, animated by an
// IOSStyleToggle.
class SlidingSwitch : public widgettest::ToggleWidgetTest {
  protected:
    // The Ref numbers must match the ids in the same data: 3 is the toggle, 2 the image and 5 the
    // knob's RectTransform. The knob's place is a separate argument so that it can contradict the
    // toggle state.
    void Make(bool on, float knobX) {
        const auto roots = Build(nlohmann::json::array({
            {{"id", 1},
             {"name", "Switch"},
             {"components",
              {{{"type", "RectTransform"}},
               {{"type", "Image"}, {"id", 2}},
               {{"type", "Toggle"}, {"id", 3}, {"isOn", on}},
               {{"type", "IOSStyleToggle"},
                {"_toggle", Ref(3)},
                {"_backgroundImage", Ref(2)},
                {"_handle", Ref(5)}}}},
             {"children",
              {{{"id", 4},
                {"name", "Knob"},
                {"components",
                 {{{"type", "RectTransform"},
                   {"id", 5},
                   {"anchoredPosition", {knobX, 0}},
                   {"sizeDelta", {40, 40}}}}}}}}},
        }));
        toggle_ = roots[0]->GetComponent<engine::Toggle>();
        background_ = roots[0]->GetComponent<engine::Image>();
        // Takes the first child as the knob, so another child listed before it would be picked up
        // instead.
        knob_ =
            roots[0]->GetTransform().Children()[0]->Owner().GetComponent<engine::RectTransform>();
        Frame();
    }

    float KnobX() const { return knob_->AnchoredPosition().x; }

    engine::Toggle* toggle_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::RectTransform* knob_ = nullptr;
};

struct StartCase {
    const char* name;
    bool on;
    // Each case puts the knob on the wrong side for its state, so a component that left it there
    // would fail.
    float knobInScene;
    float knobAtStart;
    engine::Color colour;
};

class SlidingSwitchStarts : public SlidingSwitch,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(SlidingSwitchStarts, ShowsTheToggleStateAtOnce) {
    const StartCase& c = GetParam();
    Make(c.on, c.knobInScene);
    EXPECT_FLOAT_EQ(KnobX(), c.knobAtStart);
    EXPECT_EQ(background_->GetColor(), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlidingSwitchStarts,
                         ::testing::Values(StartCase{"OnWithTheKnobPlacedLeft", true, -30, 30,
                                                     IOSStyleToggle::OnColor},
                                           StartCase{"OffWithTheKnobPlacedRight", false, 30, -30,
                                                     IOSStyleToggle::OffColor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlidingSwitch, SwitchCompletesTheRunningOneBeforeItStarts) {
    Make(true, 30);
    toggle_->SetIsOn(false);
    // Three frames are 0.06 s, a third of the knob's 0.18 s, so it has to be strictly between the
    // two ends.
    Frames(3);
    EXPECT_GT(KnobX(), -30.0f) << "still sliding";
    EXPECT_LT(KnobX(), 30.0f);

    toggle_->SetIsOn(true);
    // No frame passes between the flip and this read, so the jump to the off end must happen
    // inside SetIsOn. The new slide then starts from -30.
    EXPECT_FLOAT_EQ(KnobX(), -30.0f) << "the previous switch jumped to its end";
    EXPECT_EQ(background_->GetColor(), IOSStyleToggle::OffColor);

    Frames(10);  // 0.2 s: the knob's 0.18 s are over, the colour's 0.36 s are not
    EXPECT_FLOAT_EQ(KnobX(), 30.0f);
    EXPECT_NE(background_->GetColor(), IOSStyleToggle::OnColor);
    // That makes 19 frames, or 0.38 s, just past the colour's 0.36 s.
    Frames(9);
    EXPECT_EQ(background_->GetColor(), IOSStyleToggle::OnColor);
}

}  // namespace
