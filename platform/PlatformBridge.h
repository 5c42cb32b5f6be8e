#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "platform/PlatformFeatureA.h"
#include "platform/PlatformFeatureB.h"
#include "platform/VibrationBridge.h"

namespace OrvFramework::Platform {

// The framework's device-specific code: the start-up step, the consent request, the in-app
// store review, the device's API level and the vibration switch. Only shared members; main
// thread only.
//
// The shared state (the API-level cache, the vibration bridge, the feature objects) is made on
// the first use of any operation, in that order; the vibration bridge reads the device through
// the OS bridge installed in services::ServiceHub, so the first platform calls of a run happen
// when the context's start-up first calls InitializeAsync. An error while it is made reaches
// the operation that used it, and the next use tries again.
class PlatformBridge {
  public:
    // The consent answer: a message (empty here) and a flag (false here).
    using ConsentCallback = std::function<void(const std::string& message, bool flag)>;

    PlatformBridge() = delete;

    // The device's own start-up work, given the caller's token.
    using StartUpWork = std::function<engine::Task<>(engine::CancellationToken)>;

    // Ended cancelled when the token already is. Otherwise the installed start-up work, or,
    // with none (the desktop has nothing to start), complete at once.
    static engine::Task<> InitializeAsync(engine::CancellationToken cancellationToken);
    // Installs start-up work that may take frames, as a device's does; empty removes it.
    // ResetSharedState removes it too.
    static void SetStartUpWork(StartUpWork work);

    // Calls the callback once, before returning, with an empty message and false. Nothing is
    // asked of the player and nothing is stored. A null callback writes one error line.
    static void RequestConsent(const ConsentCallback& callback);

    // Requests a review flow from the installed store review and, when the request reports no
    // error (code 0), launches it with the request's review info. Both answers come on the
    // service's own thread; they are handed to the main thread and each wait checks once per
    // frame, honouring the token. A request error ends the task normally without a launch; the
    // launch's error code is not inspected. Cancellation ends the task cancelled; any other
    // error (no store review installed, for one) ends it with that error.
    static engine::Task<> RequestStoreReviewAsync(engine::CancellationToken cancellationToken = {});

    // The device's API level, read once through the OS bridge and cached. An OS-bridge error
    // (or no OS bridge installed: services::NativeBridgeError) reaches the caller after the
    // class handle has been released, and the cache stays unset so the next call reads again.
    static std::int32_t GetApiLevel();

    static VibrationBridge& Vibration();
    static const PlatformFeatureA& FeatureA();
    static const PlatformFeatureB& FeatureB();

    // Drops the shared state and the start-up work, so that the next use makes it afresh from the
    // OS bridge then installed (tests, and a host that begins a second run in one process).
    // References from Vibration() are dangling afterwards.
    static void ResetSharedState();
};

}  // namespace OrvFramework::Platform
