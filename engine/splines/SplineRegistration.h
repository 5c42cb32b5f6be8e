#pragma once

namespace engine {

// Registers SplineContainer and SplineAnimate for scene and template files, and the
// operations event lists may call on them: SplineAnimate.Play, Pause and Restart.
void RegisterSplineComponents();

}  // namespace engine
