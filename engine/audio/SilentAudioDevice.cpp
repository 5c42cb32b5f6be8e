/*
 * Turns elapsed real time into a count of output frames and has the audio system mix that many
 * into a scratch block nobody reads.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice(AudioSystem& system)
    : system_(system),
      block_(static_cast<std::size_t>(AudioSystem::kMixBlockFrames) *
             AudioSystem::kOutputChannels) {}

void SilentAudioDevice::Pump(float realSeconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(realSeconds > 0.0f) || !std::isfinite(realSeconds)) {
        return;
    }
    elapsedSeconds_ += realSeconds;
    const std::int64_t target = std::llround(elapsedSeconds_ * AudioSystem::kOutputRate);
    while (framesConsumed_ < target) {
        // block_ holds kMixBlockFrames frames, so a long step is mixed in several blocks, the last
        // one taking the remainder.
        const auto frames = static_cast<int>(
            std::min<std::int64_t>(AudioSystem::kMixBlockFrames, target - framesConsumed_));
        system_.Mix(block_.data(), frames);
        framesConsumed_ += frames;
    }
}

}  // namespace engine
