#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "platform/UrlOpener.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace app {

// What the frame loop needs from the program's surroundings. The headless host has nothing to
// show; a window host pumps its events, lends the runtime its renderer (the frame is drawn
// inside the tick) and shows the drawn frame here.
class Host {
  public:
    virtual ~Host() = default;

    // The sound device the run plays through; empty: the silent one.
    virtual engine::AudioDeviceFactory AudioOutput() const = 0;
    // Handles the surroundings' events before a frame; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // The renderer the runtime draws each frame with; null when nothing is drawn.
    virtual engine::Renderer* FrameRenderer() = 0;
    // Shows the frame just run.
    virtual void Present() = 0;
    // The desktop's browser; null when the run has none to show it in (headless).
    virtual std::shared_ptr<OrvFramework::Platform::UrlOpener> Browser() const = 0;
};

}  // namespace app
