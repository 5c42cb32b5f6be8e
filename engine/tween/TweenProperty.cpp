#include "engine/tween/TweenProperty.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector4 Pack(Vector2 value) {
    return {value.x, value.y, 0.0f, 0.0f};
}

Vector2 Unpack2(Vector4 value) {
    return {value.x, value.y};
}

const RectTransform& AsRect(const Component& target) {
    return static_cast<const RectTransform&>(target);
}

RectTransform& AsRect(Component& target) {
    return static_cast<RectTransform&>(target);
}

}  // namespace

Vector4 ReadTweenProperty(TweenProperty property, const Component& target) {
    switch (property) {
        case TweenProperty::LocalX:
            return {static_cast<const Transform&>(target).LocalPosition().x, 0.0f, 0.0f, 0.0f};
        case TweenProperty::AnchoredX:
            return {AsRect(target).AnchoredPosition().x, 0.0f, 0.0f, 0.0f};
        case TweenProperty::AnchoredPosition:
            return Pack(AsRect(target).AnchoredPosition());
        case TweenProperty::AnchorMin:
            return Pack(AsRect(target).AnchorMin());
        case TweenProperty::AnchorMax:
            return Pack(AsRect(target).AnchorMax());
        case TweenProperty::Color: {
            const Color color = static_cast<const Graphic&>(target).GetColor();
            return {color.r, color.g, color.b, color.a};
        }
    }
    return Vector4{0.0f};
}

void WriteTweenProperty(TweenProperty property, Component& target, Vector4 value) {
    switch (property) {
        case TweenProperty::LocalX: {
            auto& transform = static_cast<Transform&>(target);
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
            AsRect(target).SetAnchoredPosition(Unpack2(value));
            return;
        case TweenProperty::AnchorMin:
            AsRect(target).SetAnchorMin(Unpack2(value));
            return;
        case TweenProperty::AnchorMax:
            AsRect(target).SetAnchorMax(Unpack2(value));
            return;
        case TweenProperty::Color:
            static_cast<Graphic&>(target).SetColor({value.x, value.y, value.z, value.w});
            return;
    }
}

bool TweenPropertySnaps(TweenProperty property) {
    return property != TweenProperty::Color;
}

}  // namespace engine
