#include "platform/VibrationBridge.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/PlatformBridge.h"
#include "services/OsBridgeNames.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Platform {
namespace {

namespace names = services::os_names;

constexpr std::string_view kHostClassName = names::kHostActivityClass;
constexpr std::string_view kHostObjectField = names::kCurrentActivityField;
constexpr std::string_view kServiceMethod = names::kGetSystemServiceMethod;
constexpr std::string_view kServiceName = names::kVibratorService;
constexpr std::string_view kEffectClassName = names::kVibrationEffectClass;
constexpr std::string_view kEffectConstantField = names::kDefaultAmplitudeField;
constexpr int kEffectMinApiLevel = names::kVibrationEffectMinApiLevel;

}  // namespace

VibrationBridge::VibrationBridge() {
    const std::shared_ptr<services::OsBridge> bridge = services::ServiceHub::GetOsBridge();
    if (bridge == nullptr) {
        engine::Log::Error(
            "no OS bridge is installed; the vibration switch has no device objects behind it",
            "PlatformBridge");
        return;
    }
    // The host class and the activity read from it are not kept: the vibrator service is all
    // that a vibrate call would need from them.
    const services::NativeClass host = bridge->OpenClass(kHostClassName);
    const services::NativeObject activity = bridge->GetStaticObject(host, kHostObjectField);
    nativeObject = bridge->CallObjectMethod(activity, kServiceMethod,
                                            {services::NativeArgument{std::string(kServiceName)}});
    if (PlatformBridge::GetApiLevel() >= kEffectMinApiLevel) {
        nativeClass = bridge->OpenClass(kEffectClassName);
        nativeConstant = bridge->GetStaticInt(nativeClass, kEffectConstantField);
    }
}

}  // namespace OrvFramework::Platform
