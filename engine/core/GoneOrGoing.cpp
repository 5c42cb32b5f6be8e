#include "engine/core/GoneOrGoing.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool IsGoneOrGoing(const Component* component) {
    if (component == nullptr || component->IsDestroying()) {
        return true;
    }
    // Destroy() marks only the object it was called on until the end of the frame.
    for (const Transform* link = &component->GetTransform(); link != nullptr;
         link = link->Parent()) {
        if (link->Owner().IsDestroying()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
