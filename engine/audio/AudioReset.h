#pragma once

namespace engine {

// Closes the sound device and brings the audio system back to its default mixer and no voices.
// Part of ResetEngineState.
void ResetAudioState();

}  // namespace engine
