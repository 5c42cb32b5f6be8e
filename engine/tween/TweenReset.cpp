/*
 * Empties the tween system; handles kept from before then read inactive, because serials keep
 * counting up across the reset.
 */
#include "engine/tween/TweenReset.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

void ResetTweenState() {
    TweenSystem::Reset();
}

}  // namespace engine
