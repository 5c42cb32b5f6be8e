#pragma once

namespace engine {

// Back to the default identifier and quality level; the notices lose their subscribers.
// Part of ResetEngineState.
void ResetApplicationState();

}  // namespace engine
