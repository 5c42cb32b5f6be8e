#pragma once

namespace engine {

// Back to frame 0 with the default steps and scale, and the frame timings measured afresh.
// Part of ResetEngineState.
void ResetTimeState();

}  // namespace engine
