/*
 * Stores one group's level and combines it with those of its ancestors into a linear gain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioLevels.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string path, std::shared_ptr<const AudioMixerGroup> parent)
    : path_(std::move(path)), parent_(std::move(parent)) {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void AudioMixerGroup::SetVolumeDb(float db) {
    // Both comparisons in ClampDb are false for NaN, so it would be stored unclamped.
    if (std::isnan(db)) {
        return;
    }
    volumeDb_.store(AudioLevels::ClampDb(db), std::memory_order_relaxed);
}

float AudioMixerGroup::ChainGain() const {
    float totalDb = 0.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->Parent()) {
        const float db = group->VolumeDb();
        // Without this exit, a parent at -80 and a child at +20 would sum to an audible -60 dB.
        if (db <= AudioLevels::kSilenceDb) {
            return 0.0f;
        }
        totalDb += db;
    }
    return AudioLevels::DbToGain(totalDb);
}

}  // namespace engine
