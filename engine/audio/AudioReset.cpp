/*
 * Stops the device, then resets the shared AudioSystem instance.
 */
#include "engine/audio/AudioReset.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void ResetAudioState() {
    AudioSystem::Instance().StopDevice();
    AudioSystem::Instance().Reset();
}

}  // namespace engine
