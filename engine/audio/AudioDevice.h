#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class AudioSystem;

// Where the mixed output of the AudioSystem goes. The output format is fixed: 48000 Hz,
// stereo, interleaved float (AudioSystem::kOutputRate, kOutputChannels).
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    virtual std::string_view Name() const = 0;
    // True when nothing is heard, i.e. the frame loop is the device's clock.
    virtual bool IsSilent() const = 0;
    // Consumes `realSeconds` of output, for a device the frame loop drives; a device with
    // its own clock ignores it.
    virtual void Pump(float realSeconds) = 0;
};

// Opens the device a run mixes into, for that system; null when none opens. The host chooses
// it (see AudioSystem::StartDevice), so the engine never picks an output of its own.
using AudioDeviceFactory = std::function<std::unique_ptr<AudioDevice>(AudioSystem&)>;

}  // namespace engine
