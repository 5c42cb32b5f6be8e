#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSystem;

// A device with no output, for headless runs and tests. It mixes and discards exactly as
// many frames as the real time pumped into it (rounded to the nearest frame of the running
// total, so many short steps do not drift), hence clips end after their real length, as
// they would on a sound card, and the same steps always give the same result.
class SilentAudioDevice final : public AudioDevice {
  public:
    explicit SilentAudioDevice(AudioSystem& system);

    std::string_view Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    // Negative, zero and non-finite steps are ignored.
    void Pump(float realSeconds) override;

    std::int64_t FramesConsumed() const { return framesConsumed_; }

  private:
    AudioSystem& system_;
    double elapsedSeconds_ = 0.0;
    std::int64_t framesConsumed_ = 0;
    std::vector<float> block_;
};

}  // namespace engine
