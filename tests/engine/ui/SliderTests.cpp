/*
 * Checks a Slider's value rules, the anchors it drives on its fill and handle, its response to
 * pointer input and its loading from a file. The SliderCheck fixture builds the slider tree once
 * per test and records the raised values in raised_, so a test can compare both the final value
 * and the exact sequence of notifications. Pointer tests go through the event system in screen
 * pixels, which equal canvas units here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/core/ObjectFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Slider;
using engine::SliderDirection;
using engine::Vector2;

// A slider on a scale-1 canvas: its track runs from x 100 to 500 at y 100 (400 pixels), with a
// fill area and a handle area of the track's size; the handle is 20 pixels wide. Every value it
// raises is kept.
class SliderCheck : public uitest::UiTest {
  protected:
    SliderCheck() {
        engine::RectTransform& track =
            MakeRect(canvas_.Owner(), "Slider", {0, 0}, {300, 100}, {400, 40});
        fillArea_ = &Stretched(track, "FillArea");
        fill_ = &Stretched(*fillArea_, "Fill");
        handleArea_ = &Stretched(track, "HandleArea");
        handle_ = &Stretched(*handleArea_, "Handle");
        // The slider brings the handle's two x anchors together at the value, so the handle's
        // width comes from this 20 alone, while its height still stretches with the area.
        handle_->SetSizeDelta({20, 0});
        handle_->Owner().AddComponent<engine::Image>();
        slider_ = &track.Owner().AddComponent<Slider>();
        slider_->SetFillRect(fill_);
        slider_->SetHandleRect(handle_);
        slider_->OnValueChanged().AddListener(
            [this](const float& value) { raised_.push_back(value); });
        track.Owner().AddComponent<engine::Image>();
    }

    // Both anchors start at the lower-left corner with zero size and offset; moving the maximum
    // anchor to (1, 1) then makes the rectangle as large as its parent.
    engine::RectTransform& Stretched(engine::RectTransform& parent, std::string name) {
        engine::RectTransform& rect =
            MakeRect(parent.Owner(), std::move(name), {0, 0}, {0, 0}, {0, 0});
        rect.SetAnchorMax({1, 1});
        return rect;
    }

    // The event system and the canvas are set up by these initialisers, in this order, before the
    // constructor's body uses the canvas.
    engine::EventSystem& system_ = *engine::EventSystem::EnsureCurrent();
    engine::Canvas& canvas_ = MakeCanvas();
    engine::RectTransform* fillArea_ = nullptr;
    engine::RectTransform* fill_ = nullptr;
    engine::RectTransform* handleArea_ = nullptr;
    engine::RectTransform* handle_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<float> raised_;
};

// The value is what the slider must hold afterwards, and raised is the full list of notifications
// caused by the one SetValue call, empty when nothing changed.
struct SetCase {
    const char* name;
    float min, max;
    bool whole;
    float start;  // set silently first
    float set;
    float value;
    std::vector<float> raised;
};

class SliderValues : public SliderCheck, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SliderValues, SetterClampsAndRaisesOnlyOnAChange) {
    const SetCase& c = GetParam();
    slider_->SetMaxValue(c.max);
    slider_->SetMinValue(c.min);
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValueWithoutNotify(c.start);
    // Changing the range can itself raise a value, as when a minimum of 0.5 lifts the initial 0,
    // so the record is emptied before the call under test.
    raised_.clear();
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->Value(), c.value);
    EXPECT_EQ(raised_, c.raised);
}

// Whether to notify is decided on the value after clamping and rounding: setting 50 at the maximum
// of 10, or 2.4 with whole numbers at 2, changes nothing and raises nothing. In
// WholeNumbersStayInARange, rounding 2.5 up would give 3, beyond the maximum, so the largest whole
// number in the range, 2, is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderValues,
    ::testing::Values(SetCase{"Inside", 0, 10, false, 2, 4.5f, 4.5f, {4.5f}},
                      SetCase{"AboveIsTheMaximum", 0, 10, false, 2, 12, 10, {10}},
                      SetCase{"BelowIsTheMinimum", -5, 5, false, 2, -9, -5, {-5}},
                      SetCase{"SameValueRaisesNothing", 0, 10, false, 3, 3, 3, {}},
                      SetCase{"ClampedToWhereItIsRaisesNothing", 0, 10, false, 10, 50, 10, {}},
                      SetCase{"WholeNumbersRound", 0, 10, true, 2, 6.6f, 7, {7}},
                      SetCase{"WholeNumbersRoundToTheSame", 0, 10, true, 2, 2.4f, 2, {}},
                      SetCase{"WholeNumbersStayInARange", 0.5f, 2.5f, true, 1, 2.5f, 2, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Widening the range does not bring back a value that was clamped earlier: the first 5 becomes 1
// and stays 1 until it is set again.
TEST_F(SliderCheck, TheMaximumSetFirstKeepsALargerValue) {
    slider_->SetValue(5);
    EXPECT_FLOAT_EQ(slider_->Value(), 1) << "the default range is 0..1";
    slider_->SetMaxValue(10);
    slider_->SetValue(5);
    EXPECT_FLOAT_EQ(slider_->Value(), 5);
    slider_->SetMaxValue(4);
    EXPECT_FLOAT_EQ(slider_->Value(), 4) << "a smaller maximum takes the value with it";
    slider_->SetMinValue(4);
    // With minimum and maximum both 4, the usual (value - min) / (max - min) would be 0 / 0, so 0
    // has to be returned for this case.
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), 0) << "an empty range";
    // Lowering the maximum raises the 4 like an ordinary change, while raising the minimum to 4
    // leaves the value alone and adds nothing.
    EXPECT_EQ(raised_, (std::vector<float>{1, 5, 4}));
}

// Along the slider's axis the fill spans from the starting end to the value and the handle's
// anchors coincide at the value; across the axis both run from 0 to 1.
struct DirectionCase {
    SliderDirection direction;
    Vector2 fillMin, fillMax, handleMin, handleMax;
};

class SliderDirections : public SliderCheck, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SliderDirections, FillAndHandleFollowTheValue) {
    const DirectionCase& c = GetParam();
    slider_->SetDirection(c.direction);
    slider_->SetValueWithoutNotify(0.25f);
    // The anchors are read with no frame in between, so the setters must update both rectangles at
    // once.
    EXPECT_EQ(fill_->AnchorMin(), c.fillMin);
    EXPECT_EQ(fill_->AnchorMax(), c.fillMax);
    EXPECT_EQ(handle_->AnchorMin(), c.handleMin);
    EXPECT_EQ(handle_->AnchorMax(), c.handleMax);
    EXPECT_TRUE(raised_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDirections,
    ::testing::Values(
        DirectionCase{SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        DirectionCase{SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        DirectionCase{SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        DirectionCase{SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}}));

TEST_F(SliderCheck, PressOnTheTrackThenDragMovesTheValue) {
    // At value 0 the handle covers x 90 to 110, so this press lands on the bare track and sets the
    // value straight away: (200 - 100) / 400 = 0.25.
    system_.SimulatePointerDown({200, 100});
    EXPECT_FLOAT_EQ(slider_->Value(), 0.25f);
    EXPECT_EQ(fill_->ScreenRect()->width, 100.0f);
    // The small change in y has no effect on a horizontal slider: (400 - 100) / 400 = 0.75.
    system_.SimulatePointerMove({400, 110});
    EXPECT_FLOAT_EQ(slider_->Value(), 0.75f);
    system_.SimulatePointerMove({900, 100});
    EXPECT_FLOAT_EQ(slider_->Value(), 1.0f) << "past the end is the end";
    system_.SimulatePointerUp({900, 100});
    // The release happens where the last move ended, so it adds no fourth value.
    EXPECT_EQ(raised_, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderCheck, HandleGrabbedOffCentreMovesWithThePointer) {
    slider_->SetValueWithoutNotify(0.5f);
    // At 0.5 the handle is centred on x 300 and reaches from 290 to 310, so the press takes hold 6
    // pixels right of its centre.
    system_.SimulatePointerDown({306, 100});
    EXPECT_FLOAT_EQ(slider_->Value(), 0.5f) << "grabbing the handle does not jump it";
    system_.SimulatePointerMove({346, 100});
    system_.SimulatePointerUp({346, 100});
    // The 6 pixel offset is kept during the drag: (346 - 6 - 100) / 400 = 0.6. Without it the
    // result would be 0.615.
    EXPECT_FLOAT_EQ(slider_->Value(), 0.6f);
}

TEST_F(SliderCheck, NonInteractableSliderIgnoresThePointer) {
    slider_->SetInteractable(false);
    system_.SimulatePointerDown({200, 100});
    system_.SimulatePointerMove({400, 100});
    system_.SimulatePointerUp({400, 100});
    EXPECT_FLOAT_EQ(slider_->Value(), 0.0f);
    EXPECT_TRUE(raised_.empty());
}

// The listener refers to component id 3, which appears later in the document, so references have
// to be resolved after all objects are read. Mirror's maximum of 10 leaves room for the value
// passed on; the default maximum of 1 would cut it down.
TEST_F(SliderCheck, FileValueOutsideItsRangeIsBroughtInSilently) {
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Volume", "components": [
         {"type": "RectTransform"},
         {"type": "Slider", "minValue": 0, "maxValue": 5, "wholeNumbers": true, "value": 7,
          "direction": "bottomToTop", "fillRect": {"ref": 2},
          "onValueChanged": [{"target": {"ref": 3}, "operation": "SetValue"}]}],
       "children": [{"id": 2, "name": "Fill", "components": [{"type": "RectTransform"}]}]},
      {"id": 4, "name": "Mirror", "components": [
         {"type": "Slider", "id": 3, "maxValue": 10}]}]})");
    engine::BuiltObjects built = engine::BuildObjects(document, "slider.json");
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    auto& slider = *roots[0]->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    // The fill follows the corrected value, 5 of 5, and so ends at 1; the file's 7 would have put
    // it at 1.4.
    EXPECT_EQ(slider.FillRect()->AnchorMax(), Vector2(1, 1));
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<Slider>()->Value(), 3)
        << "a listener without an argument is given the value";
}

}  // namespace
