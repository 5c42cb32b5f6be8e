/*
 * Makes AudioSource known to ComponentRegistry by registering its type.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>();
}

}  // namespace engine
