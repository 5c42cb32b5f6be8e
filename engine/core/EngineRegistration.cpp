/*
 * Makes SceneObject's SetActive callable by name as an operation with one bool argument.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"

namespace engine {

void RegisterEngineComponents() {
    Operations::Register<SceneObject, bool>("SetActive", &SceneObject::SetActive);
}

}  // namespace engine
