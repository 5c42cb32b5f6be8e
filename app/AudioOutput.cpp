/*
 * Returns a factory that opens the SDL device only once it is called with an audio system; a
 * failed open becomes one log line and a null device.
 */
#include "app/AudioOutput.h"

#include <string>

#include <fmt/format.h>

#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace app {

engine::AudioDeviceFactory SdlAudioOutput() {
    return [](engine::AudioSystem& system) -> std::unique_ptr<engine::AudioDevice> {
        std::string error;
        auto device = engine::SdlAudioDevice::Open(system, error);
        if (!device) {
            engine::Log::Plain(fmt::format("audio: no output device ({}); sound is off", error));
        }
        return device;
    };
}

}  // namespace app
