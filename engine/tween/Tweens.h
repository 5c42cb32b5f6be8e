#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

// Tweens start when they are made, from the property's value at that moment, over `duration`
// seconds of game time (TweenSystem.h has the timing). A duration of 0 applies at once.

// The transform's local x; y and z stay whatever they are at each write.
Tween TweenLocalX(Transform& target, float to, float duration, TweenOptions options = {});
// The rectangle's anchored x; its anchored y stays whatever it is at each write.
Tween TweenAnchoredX(RectTransform& target, float to, float duration, TweenOptions options = {});
Tween TweenAnchoredPosition(RectTransform& target, Vector2 to, float duration,
                            TweenOptions options = {});
Tween TweenAnchorMin(RectTransform& target, Vector2 to, float duration, TweenOptions options = {});
Tween TweenAnchorMax(RectTransform& target, Vector2 to, float duration, TweenOptions options = {});
// The colour of an image (or any other graphic), alpha included.
Tween TweenColor(Graphic& target, Color to, float duration, TweenOptions options = {});

}  // namespace engine
