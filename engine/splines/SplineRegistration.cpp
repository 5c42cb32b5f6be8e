/*
 * Makes both spline components known to the registry and binds operation names to SplineAnimate's
 * methods.
 */
#include "engine/splines/SplineRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/splines/SplineAnimate.h"
#include "engine/splines/SplineContainer.h"

namespace engine {

void RegisterSplineComponents() {
    ComponentRegistry::Register<SplineContainer>();
    ComponentRegistry::Register<SplineAnimate>();

    Operations::Register<SplineAnimate>("Play", &SplineAnimate::Play);
    Operations::Register<SplineAnimate>("Pause", &SplineAnimate::Pause);
    // A member pointer does not carry Restart's default argument, so the bool is part of the
    // registered signature.
    Operations::Register<SplineAnimate, bool>("Restart", &SplineAnimate::Restart);
}

}  // namespace engine
