#pragma once

#include "engine/audio/AudioDevice.h"

namespace app {

// The sound of a window run: the machine's default output through SDL; when none opens (no
// sound server, no card), one plain line saying why, and the run plays silently.
engine::AudioDeviceFactory SdlAudioOutput();

}  // namespace app
