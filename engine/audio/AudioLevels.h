#pragma once

#include <cmath>

namespace engine {

// Levels in decibels, as the mixer stores them. The floor is silence rather than a very
// quiet signal, so that a volume of 0 mutes.
struct AudioLevels {
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    static float ClampDb(float db) {
        return db < kSilenceDb ? kSilenceDb : (db > kMaxDb ? kMaxDb : db);
    }
    // 10^(dB / 20), and exactly 0 at or below the floor.
    static float DbToGain(float db) {
        return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
    }
};

}  // namespace engine
