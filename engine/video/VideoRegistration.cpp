/*
 * Registers VideoPlayer and three operations on it: an event list can start, stop and loop a clip,
 * but not choose its clip or targets.
 */
#include "engine/video/VideoRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents() {
    ComponentRegistry::Register<VideoPlayer>();

    Operations::Register<VideoPlayer>("Play", &VideoPlayer::Play);
    Operations::Register<VideoPlayer>("Stop", &VideoPlayer::Stop);
    Operations::Register<VideoPlayer, bool>("SetLoop", &VideoPlayer::SetLoop);
}

}  // namespace engine
