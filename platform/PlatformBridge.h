#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace OrvFramework::Platform {

// The player's vibration switch and the platform objects behind it.
class VibrationBridge {
public:
    VibrationBridge();
    bool Enabled = true;
};

// Device-specific code the framework calls: the start-up step, consent, store review,
// the API level and the vibration switch. Shared state only; made on first use.
class PlatformBridge {
public:
    PlatformBridge() = delete;

    // Completes at once; ends cancelled when the token is already cancelled.
    static engine::Task<> InitializeAsync(engine::CancellationToken cancellationToken);
    static VibrationBridge& Vibration();
};

}  // namespace OrvFramework::Platform
