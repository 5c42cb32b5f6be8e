#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSystem;

// The machine's default output through SDL. SDL calls back on its own audio thread for each
// buffer, and the callback pulls that buffer from AudioSystem::Mix, which takes the system's
// lock; SDL converts our 48000 Hz stereo float to whatever the hardware wants.
class SdlAudioDevice final : public AudioDevice {
  public:
    // Null, with SDL's reason in `error`, when no device opens.
    static std::unique_ptr<SdlAudioDevice> Open(AudioSystem& system, std::string& error);
    // Closes the device; SDL waits for a callback in progress to return.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return name_; }
    bool IsSilent() const override { return false; }
    // The device runs on its own clock.
    void Pump(float) override {}

  private:
    SdlAudioDevice(std::uint32_t deviceId, std::string name);

    std::uint32_t deviceId_;
    std::string name_;
};

}  // namespace engine
