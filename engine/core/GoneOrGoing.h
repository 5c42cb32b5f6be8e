#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The component no longer exists (null), or its destruction has begun: Destroy() was called on
// it, on its object or on an object above. Work that outlives a frame (a bound coroutine, a
// tween) asks this before it touches the component again.
bool IsGoneOrGoing(const Component* component);
inline bool IsGoneOrGoing(const Ref<const Component>& component) {
    return IsGoneOrGoing(component.Get());
}

}  // namespace engine
