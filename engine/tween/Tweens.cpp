/*
 * Gives the tween system a typed entrance: each function ties a property to the component type
 * that the property is later cast to, packs the end value and moves the options along. That
 * pairing is what makes the unchecked casts in TweenProperty.cpp valid, so a property and its
 * parameter type must change together.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
Tween TweenLocalX(Transform& target, float to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::LocalX, target, PackTweenValue(to), duration,
                              std::move(options));
}

Tween TweenAnchoredX(RectTransform& target, float to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchoredX, target, PackTweenValue(to), duration,
                              std::move(options));
}

Tween TweenAnchoredPosition(RectTransform& target, Vector2 to, float duration,
                            TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchoredPosition, target, PackTweenValue(to), duration,
                              std::move(options));
}

// The two anchors are separate tweens, so moving both takes one call for each; a Sequence can then
// end them together.
Tween TweenAnchorMin(RectTransform& target, Vector2 to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchorMin, target, PackTweenValue(to), duration,
                              std::move(options));
}

Tween TweenAnchorMax(RectTransform& target, Vector2 to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::AnchorMax, target, PackTweenValue(to), duration,
                              std::move(options));
}

// All four channels are interpolated, so a caller that wants to keep the present alpha must pass
// it in `to`.
Tween TweenColor(Graphic& target, Color to, float duration, TweenOptions options) {
    return TweenSystem::Start(TweenProperty::Color, target, PackTweenValue(to), duration,
                              std::move(options));
}

}  // namespace engine
