#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a tween moves. Each property belongs to one kind of target: LocalX to a Transform,
// the anchored and anchor properties to a RectTransform, Color to a Graphic.
enum class TweenProperty : std::uint8_t {
    LocalX,
    AnchoredX,
    AnchoredPosition,
    AnchorMin,
    AnchorMax,
    Color,
};

// A property's value packed into four numbers (x first; the unused ones are 0, a colour is
// r, g, b, a), so that one interpolation serves them all.
Vector4 ReadTweenProperty(TweenProperty property, const Component& target);
// Writes only what the property covers: a tween of local x keeps y and z as they are now.
void WriteTweenProperty(TweenProperty property, Component& target, Vector4 value);
// Whether snapping rounds the property to whole units (a colour is never snapped).
bool TweenPropertySnaps(TweenProperty property);

// The packing of each kind of value, for tweens made and properties read or written.
Vector4 PackTweenValue(float value);
Vector4 PackTweenValue(Vector2 value);
Vector4 PackTweenValue(Color value);
Vector2 UnpackTweenVector2(Vector4 value);
Color UnpackTweenColor(Vector4 value);

}  // namespace engine
