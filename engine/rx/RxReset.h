#pragma once

namespace engine {

// Ends the subscriptions of the frame streams.
// Part of ResetEngineState.
void ResetRxState();

}  // namespace engine
