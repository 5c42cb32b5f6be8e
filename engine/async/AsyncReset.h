#pragma once

namespace engine {

// Drops every waiting task and every piece of work handed over from other threads.
// Part of ResetEngineState.
void ResetAsyncState();

}  // namespace engine
