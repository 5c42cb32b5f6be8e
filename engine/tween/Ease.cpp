/*
 * Turns a tween's progress into its eased share of the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {

float EasedProgress(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the midpoint, so the curve has no jump; at 0.75 the second
            // gives 1 - 2 * 0.25 * 0.25 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace engine
