#include "platform/PlatformBridge.h"

#include "engine/async/OperationCanceled.h"

namespace OrvFramework::Platform {

VibrationBridge::VibrationBridge() = default;

engine::Task<> PlatformBridge::InitializeAsync(engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) {
        return engine::Task<>::FromCanceled();
    }
    return engine::Task<>::Completed();
}

VibrationBridge& PlatformBridge::Vibration() {
    static VibrationBridge vibration;
    return vibration;
}

}  // namespace OrvFramework::Platform
