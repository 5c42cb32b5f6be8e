/*
 * Builds JSON sections from whatever is live at the moment of the call: the published context with
 * its managers, the audio manager, the preference path and the analytics log. A missing context,
 * audio manager or log yields a placeholder value instead of an error.
 */
#include "framework/fw/FrameworkReport.h"

#include "engine/core/SceneObject.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/Context.h"
#include "framework/qel/FilePrefs.h"
#include "services/AnalyticsLog.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Fw {

nlohmann::json FrameworkReport::Context() {
    // Qualified with Fw because inside this struct the plain name Context means the method.
    const Fw::Context* context = Fw::Context::Current();
    nlohmann::json managers = nlohmann::json::array();
    if (context != nullptr) {
        const ManagerBase* previous = nullptr;
        for (const Managers::Registration& registration : context->Registry().InOrder()) {
            ManagerBase* manager = registration.manager.Get();
            if (manager == nullptr) {
                continue;
            }
            // Only neighbouring registrations of one manager are merged: A, A, B gives two
            // entries, while A, B, A gives three.
            if (manager != previous) {
                managers.push_back(
                    {{"object", manager->Owner().Name()}, {"types", nlohmann::json::array()}});
                previous = manager;
            }
            // back() is valid here, as the first live manager differs from the null start value
            // and has added an entry.
            managers.back()["types"].push_back(registration.type.name);
        }
    }
    return {{"published", context != nullptr}, {"managers", std::move(managers)}};
}

nlohmann::json FrameworkReport::Audio() {
    const Fw::Context* context = Fw::Context::Current();
    const AudioManagerBase* audio =
        context != nullptr ? context->GetManager<AudioManagerBase>() : nullptr;
    // Null keeps "no audio manager" distinct from a volume of 0.
    return {{"masterVolume",
             audio != nullptr ? nlohmann::json(audio->MasterVolume()) : nlohmann::json(nullptr)}};
}

nlohmann::json FrameworkReport::Prefs() {
    return {{"file", Qel::FilePrefs::FilePath().string()}};
}

nlohmann::json FrameworkReport::Events() {
    const auto log = services::ServiceHub::GetAnalyticsLog();
    if (log == nullptr) {
        return {{"sent", 0}, {"file", nullptr}};
    }
    return {{"sent", log->EventCount()}, {"file", log->File().string()}};
}

}  // namespace OrvFramework::Fw
