/*
 * Runs the modules' component registration functions one after another, core first. Nothing is
 * passed between the calls and no result is checked, so a module joins in by having its header
 * included and its call added to the sequence.
 */
#include "engine/runtime/EngineRegistration.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/cameras/CameraRegistration.h"
#include "engine/core/CoreRegistration.h"
#include "engine/input/InputRegistration.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/splines/SplineRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "engine/video/VideoRegistration.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterCameraComponents();
    RegisterSplineComponents();
    RegisterInputComponents();
    RegisterUiComponents();
    RegisterAnimationComponents();
    RegisterParticleComponents();
    RegisterVideoComponents();
}

}  // namespace engine
