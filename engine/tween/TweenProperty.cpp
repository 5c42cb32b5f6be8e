/*
 * Carries property values between components and the four-number form that tweens interpolate.
 * Reading and writing both switch on the property and cast the target statically, so the caller
 * must pair each property with a component of the matching kind: nothing checks it at run time. A
 * new property needs a case in both switches that agrees on the packing.
 */
#include "engine/tween/TweenProperty.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const RectTransform& AsRect(const Component& target) {
    return static_cast<const RectTransform&>(target);
}

RectTransform& AsRect(Component& target) {
    return static_cast<RectTransform&>(target);
}

}  // namespace

Vector4 PackTweenValue(float value) {
    return {value, 0.0f, 0.0f, 0.0f};
}

Vector4 PackTweenValue(Vector2 value) {
    return {value.x, value.y, 0.0f, 0.0f};
}

Vector4 PackTweenValue(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// Ignores z and w, which the two-number packing leaves at 0.
Vector2 UnpackTweenVector2(Vector4 value) {
    return {value.x, value.y};
}

Color UnpackTweenColor(Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

Vector4 ReadTweenProperty(TweenProperty property, const Component& target) {
    switch (property) {
        case TweenProperty::LocalX:
            return PackTweenValue(static_cast<const Transform&>(target).LocalPosition().x);
        case TweenProperty::AnchoredX:
            return PackTweenValue(AsRect(target).AnchoredPosition().x);
        case TweenProperty::AnchoredPosition:
            return PackTweenValue(AsRect(target).AnchoredPosition());
        case TweenProperty::AnchorMin:
            return PackTweenValue(AsRect(target).AnchorMin());
        case TweenProperty::AnchorMax:
            return PackTweenValue(AsRect(target).AnchorMax());
        case TweenProperty::Color:
            return PackTweenValue(static_cast<const Graphic&>(target).GetColor());
    }
    // Reached only by a value outside the enumerators, since every listed case returns.
    return Vector4{0.0f};
}

void WriteTweenProperty(TweenProperty property, Component& target, Vector4 value) {
    switch (property) {
        case TweenProperty::LocalX: {
            auto& transform = static_cast<Transform&>(target);
            // The position is read afresh at each write, so changes other code made to y and z
            // since the last one survive; writing the packed value whole would set them to 0.
            Vector3 position = transform.LocalPosition();
            position.x = value.x;
            transform.SetLocalPosition(position);
            return;
        }
        case TweenProperty::AnchoredX: {
            Vector2 position = AsRect(target).AnchoredPosition();
            position.x = value.x;
            AsRect(target).SetAnchoredPosition(position);
            return;
        }
        case TweenProperty::AnchoredPosition:
            AsRect(target).SetAnchoredPosition(UnpackTweenVector2(value));
            return;
        case TweenProperty::AnchorMin:
            AsRect(target).SetAnchorMin(UnpackTweenVector2(value));
            return;
        case TweenProperty::AnchorMax:
            AsRect(target).SetAnchorMax(UnpackTweenVector2(value));
            return;
        case TweenProperty::Color:
            static_cast<Graphic&>(target).SetColor(UnpackTweenColor(value));
            return;
    }
}

// Colour channels are fractions, so rounding would turn 0.4 into 0 and 0.6 into 1 and lose the
// fade between them.
bool TweenPropertySnaps(TweenProperty property) {
    return property != TweenProperty::Color;
}

}  // namespace engine
