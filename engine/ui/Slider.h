#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueEventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// Which way the value grows along the slider.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::string_view kWhat = "slider direction";
    static constexpr std::array<std::string_view, 4> kNames{"leftToRight", "rightToLeft",
                                                            "bottomToTop", "topToBottom"};
};

// A value between a minimum and a maximum that the pointer sets by pressing or dragging along
// the slider. The value is always kept inside the range (rounded with wholeNumbers), and
// onValueChanged is raised, with the new value, only when it changes.
//
// The fill rectangle's anchors stretch from the start of its parent to the value's fraction
// along it, and the handle's anchors sit at that fraction, so both follow the value. A press
// on the track puts the value under the pointer; a press on the handle keeps the handle where
// it was grabbed, and a drag moves the value with the pointer. The track is the handle's
// parent rectangle (else the fill's, else the slider's own).
//
// Setting the minimum or maximum brings the value back into the new range (raising the event
// when that moves it). So a value above the old maximum needs the new maximum set first.
//
// File fields: "interactable", "fillRect", "handleRect", "direction", "minValue", "maxValue",
// "wholeNumbers", "value", "onValueChanged".
class Slider final : public PointerHandler {
    ORV_COMPONENT(Slider)

  public:
    float Value() const { return value_; }
    // Callable from event lists as "SetValue".
    void SetValue(float value);
    // Clamps and rounds as SetValue does, without raising the event.
    void SetValueWithoutNotify(float value);
    // The value's fraction of the range, 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return minValue_; }
    void SetMinValue(float minimum);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maximum);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    ValueEventList<float>& OnValueChanged() { return onValueChanged_; }

    bool TakesDrags() const override { return true; }
    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;

  private:
    void Set(float value, bool notify);
    // Moves one end of the range and brings the value into it.
    void SetLimit(float& limit, float value);
    float Fit(float value) const;
    void ShowValue() const;
    // The rectangle the value runs along.
    RectTransform* Track() const;
    // The fraction along the track of a screen point, less the grab offset; nothing when the
    // point cannot be placed on it.
    bool FractionAt(Vector2 screenPoint, float& fraction) const;
    int Axis() const;
    bool Reversed() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    ValueEventList<float> onValueChanged_;
    // Where the handle was grabbed, in the track's units from the handle's centre.
    float grabOffset_ = 0.0f;
};

}  // namespace engine
