#include "framework/fw/AudioManagerBase.h"

#include <algorithm>

namespace OrvFramework::Fw {

void AudioManagerBase::SetMasterVolume(float value) { masterVolume = std::clamp(value, 0.0f, 1.0f); }

}  // namespace OrvFramework::Fw
