#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector4 Pack(float value) {
    return {value, 0.0f, 0.0f, 0.0f};
}

Vector4 Pack(Vector2 value) {
    return {value.x, value.y, 0.0f, 0.0f};
}

}  // namespace

Tween TweenLocalX(Transform& target, float to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::LocalX, target, Pack(to), duration,
                              std::move(options));
}

Tween TweenAnchoredX(RectTransform& target, float to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchoredX, target, Pack(to), duration,
                              std::move(options));
}

Tween TweenAnchoredPosition(RectTransform& target, Vector2 to, float duration,
                            TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchoredPosition, target, Pack(to), duration,
                              std::move(options));
}

Tween TweenAnchorMin(RectTransform& target, Vector2 to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchorMin, target, Pack(to), duration,
                              std::move(options));
}

Tween TweenAnchorMax(RectTransform& target, Vector2 to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchorMax, target, Pack(to), duration,
                              std::move(options));
}

Tween TweenColor(Graphic& target, Color to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::Color, target, {to.r, to.g, to.b, to.a}, duration,
                              std::move(options));
}

}  // namespace engine
