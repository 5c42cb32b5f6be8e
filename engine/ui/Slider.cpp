/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle
 * rectangle. Changes of value go through Set, which fits the number, stores it, updates the
 * rectangles and then, if asked, tells the listeners. Pointer input runs the other way: FractionAt
 * turns a screen point into a fraction of the track, and SetNormalizedValue turns that into a
 * value for Set.
 */
#include "engine/ui/Slider.h"

#include <optional>

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Limits in reverse order work: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    Set(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f), true);
}

void Slider::SetMinValue(float minimum) {
    SetLimit(minValue_, minimum);
}

void Slider::SetMaxValue(float maximum) {
    SetLimit(maxValue_, maximum);
}

void Slider::SetLimit(float& limit, float value) {
    if (value == limit) {
        return;
    }
    limit = value;
    // Brings the value inside the new limit, with a notification if that changes it. ShowValue has
    // to follow even when it does not: 5 out of 0 to 10 sits at a half, but at a quarter once the
    // maximum is 20.
    Set(value_, true);
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) {
        return;
    }
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    ShowValue();
}

RectTransform* Slider::FillRect() const {
    return fillRect_.Get();
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    ShowValue();
}

RectTransform* Slider::HandleRect() const {
    return handleRect_.Get();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    ShowValue();
}

void Slider::Fields(FieldVisitor& visitor) {
    PointerHandler::Fields(visitor);
    visitor("fillRect", fillRect_);
    visitor("handleRect", handleRect_);
    visitor("direction", direction_);
    visitor("minValue", minValue_);
    visitor("maxValue", maxValue_);
    visitor("wholeNumbers", wholeNumbers_);
    visitor("value", value_);
    visitor("onValueChanged", onValueChanged_);
}

void Slider::OnEnable() {
    // A file may hold a value outside its range; it is brought in without a word.
    Set(value_, false);
    // Set returns early when the value already fits, so the rectangles are placed here in any
    // case.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    grabOffset_ = 0.0f;
    const RectTransform* handle = handleRect_.Get();
    // Remembers how far from the handle's centre it was gripped, so the centre does not jump to
    // the pointer: gripped at 46 with the centre at 40, the offset is 6, and dragging to 66 aims
    // for 60. The subtraction needs both points in one space, hence the check that the handle's
    // parent is the track. A press elsewhere keeps an offset of 0.
    if (handle != nullptr && handle->ContainsScreenPoint(event.position) &&
        handle->ParentRectTransform() == Track()) {
        if (const std::optional<Vector2> local = Track()->ScreenPointToLocal(event.position)) {
            grabOffset_ = (*local)[Axis()] - handle->RectInParent().Center()[Axis()];
        }
    }
    float fraction = 0.0f;
    if (FractionAt(event.position, fraction)) {
        SetNormalizedValue(fraction);
    }
}

void Slider::OnDragMove(const PointerEvent& event) {
    float fraction = 0.0f;
    if (FractionAt(event.position, fraction)) {
        SetNormalizedValue(fraction);
    }
}

void Slider::Set(float value, bool notify) {
    const float fitted = Fit(value);
    // A NaN passes through the clamp and is dropped here. An unchanged value stops here too, so a
    // drag that stays on the same step notifies nobody.
    if (std::isnan(fitted) || fitted == value_) {
        return;
    }
    value_ = fitted;
    // The rectangles move before the listeners run, so a listener sees them at the new value.
    ShowValue();
    if (notify) {
        onValueChanged_.Invoke(fitted);
    }
}

float Slider::Fit(float value) const {
    // The limits may be set in either order, while std::clamp needs the lower one first.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(value, low, high);
    // A range such as 0.2 to 0.8 holds no whole number (ceil 1, floor 0), so the value stays
    // unrounded. Otherwise rounding can leave the range: with 0.5 to 2.5, the value 2.5 rounds to
    // 3 and the second clamp brings it to 2.
    if (!wholeNumbers_ || std::ceil(low) > std::floor(high)) {
        return clamped;
    }
    return std::clamp(std::round(clamped), std::ceil(low), std::floor(high));
}

void Slider::ShowValue() const {
    const int axis = Axis();
    const float fraction = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin{0.0f};
        Vector2 anchorMax{1.0f};
        // The fill spans from the slider's starting end to the value. At a normalized value of
        // 0.25 it covers 0 to 0.25, or 0.75 to 1 when reversed; across the axis it fills its
        // parent.
        if (Reversed()) {
            anchorMin[axis] = fraction;
        } else {
            anchorMax[axis] = fraction;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin{0.0f};
        Vector2 anchorMax{1.0f};
        // Equal anchors pin the handle to one point along the axis.
        anchorMin[axis] = fraction;
        anchorMax[axis] = fraction;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// Prefers the handle's parent, then the fill's, because their anchors are fractions of that
// rectangle: the pointer is then measured on the same length.
RectTransform* Slider::Track() const {
    if (const RectTransform* handle = handleRect_.Get()) {
        if (RectTransform* parent = handle->ParentRectTransform()) {
            return parent;
        }
    }
    if (const RectTransform* fill = fillRect_.Get()) {
        if (RectTransform* parent = fill->ParentRectTransform()) {
            return parent;
        }
    }
    return GetComponent<RectTransform>();
}

bool Slider::FractionAt(Vector2 screenPoint, float& fraction) const {
    const RectTransform* track = Track();
    const std::optional<Vector2> found =
        track != nullptr ? track->ScreenPointToLocal(screenPoint) : std::nullopt;
    if (!found) {
        return false;
    }
    const Vector2 local = *found;
    const int axis = Axis();
    const Rect rect = track->LocalRect();
    const float start = axis == 0 ? rect.x : rect.y;
    const float length = axis == 0 ? rect.width : rect.height;
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(length > 0.0f)) {
        return false;
    }
    // The start is usually not 0, as the local origin is the pivot: a track 200 wide with a
    // centred pivot starts at -100, so a point at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    const float along = std::clamp((local[axis] - grabOffset_ - start) / length, 0.0f, 1.0f);
    fraction = Reversed() ? 1.0f - along : along;
    return true;
}

int Slider::Axis() const {
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    return horizontal ? 0 : 1;
}

bool Slider::Reversed() const {
    // Local y grows upward, so top to bottom is the reversed vertical direction.
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

}  // namespace engine
