#include "engine/runtime/EngineRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/splines/SplineRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void RegisterEngineComponents() {
    Operations::Register<SceneObject, bool>("SetActive", &SceneObject::SetActive);
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterSplineAndCameraComponents();
    RegisterUiComponents();
}

}  // namespace engine
