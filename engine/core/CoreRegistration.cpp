/*
 * Binds the operation name SetActive to the SceneObject method that takes one bool.
 */
#include "engine/core/CoreRegistration.h"

#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"

namespace engine {

void RegisterCoreComponents() {
    Operations::Register<SceneObject, bool>("SetActive", &SceneObject::SetActive);
}

}  // namespace engine
