#pragma once

#include "engine/core/Math.h"

namespace engine {

// The colour a fraction `t` of the way from `from` to `to`, channel by channel (alpha too).
inline Color LerpColor(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace engine
