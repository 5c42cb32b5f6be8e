#pragma once

#include "framework/fw/ManagerBase.h"

namespace OrvFramework::Fw {

// The base of the audio manager: owns the mixer and holds the linear master volume.
class AudioManagerBase : public ManagerBase {
public:
    static constexpr std::string_view kTypeName = "AudioManagerBase";

    // The linear master volume as stored.
    float MasterVolume() const { return masterVolume; }
    // Clamps to 0..1 and sets the mixer's master level to 20 x log10(value) dB (-80..0).
    void SetMasterVolume(float value);

protected:
    float masterVolume = 1.0f;
};

}  // namespace OrvFramework::Fw
