#include "engine/splines/SplineRegistration.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/splines/SplineAnimate.h"
#include "engine/splines/SplineContainer.h"

namespace engine {
void RegisterSplineAndCameraComponents() {
    ComponentRegistry::Register<SplineContainer>();
    ComponentRegistry::Register<SplineAnimate>();
    ComponentRegistry::Register<VirtualCamera>();
    ComponentRegistry::Register<CameraBrain>();

    Operations::Register<SplineAnimate>("Play", &SplineAnimate::Play);
    Operations::Register<SplineAnimate>("Pause", &SplineAnimate::Pause);
    Operations::Register<SplineAnimate, bool>("Restart", &SplineAnimate::Restart);
    Operations::Register<VirtualCamera, int>("SetPriority", &VirtualCamera::SetPriority);
}

}  // namespace engine
