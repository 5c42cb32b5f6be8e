#pragma once

namespace engine {

// Registers SplineContainer, SplineAnimate, VirtualCamera and CameraBrain for scene and
// template files, and the operations event lists may call on them.
void RegisterSplineAndCameraComponents();

}  // namespace engine
