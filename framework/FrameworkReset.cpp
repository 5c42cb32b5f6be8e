/*
 * Calls the static reset of each subsystem in turn: preferences, platform bridge, URL service and,
 * last, the service hub.
 */
#include "framework/FrameworkReset.h"

#include "framework/qel/FilePrefs.h"
#include "platform/PlatformBridge.h"
#include "platform/UrlService.h"
#include "services/ServiceHub.h"

namespace OrvFramework {

void ResetFrameworkState() {
    Qel::FilePrefs::Close();
    Platform::PlatformBridge::ResetSharedState();
    Platform::UrlService::Reset();
    services::ServiceHub::Clear();
}

}  // namespace OrvFramework
