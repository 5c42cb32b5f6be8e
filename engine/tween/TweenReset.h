#pragma once

namespace engine {

// Drops every running tween without writing or calling back. Part of ResetEngineState.
void ResetTweenState();

}  // namespace engine
