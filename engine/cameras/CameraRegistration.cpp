/*
 * Adds both camera types to the component registry, then binds the operation name "SetPriority" to
 * the member function, with one int argument.
 */
#include "engine/cameras/CameraRegistration.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"

namespace engine {

void RegisterCameraComponents() {
    ComponentRegistry::Register<VirtualCamera>();
    ComponentRegistry::Register<CameraBrain>();

    Operations::Register<VirtualCamera, int>("SetPriority", &VirtualCamera::SetPriority);
}

}  // namespace engine
