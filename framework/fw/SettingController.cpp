/*
 * Connects the controls of the settings screen to the audio manager, the platform services and the
 * preference file. OnCreate fills the licence label and launches Start, which waits for the
 * context and keeps it in _context for OnChangedVolume. The vibration, rating and support handlers
 * do not use the context.
 */
#include "framework/fw/SettingController.h"

#include <cmath>
#include <exception>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/PercentEncoding.h"
#include "framework/fw/PreferenceKeys.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/qel/FilePrefs.h"
#include "platform/PlatformBridge.h"
#include "platform/UrlService.h"

namespace OrvFramework::Fw {
namespace {

using Qel::FilePrefs;

// The review's outcome, failures included, is of no interest to the settings screen.
engine::Task<> IgnoringOutcome(engine::Task<> review) {
    // Catches everything, a cancellation included, so a failed review never reaches Forget as an
    // error.
    try {
        co_await review;
    } catch (...) {
    }
}

}  // namespace

std::string SettingController::SupportAddress(std::string_view applicationName) {
    std::string address(SupportAddressPattern);
    // Relies on the pattern containing "{}": without it find gives npos and replace throws
    // std::out_of_range.
    const std::size_t slot = address.find("{}");
    address.replace(slot, 2, PercentEncodeComponent(applicationName));
    return address;
}

void SettingController::Fields(engine::FieldVisitor& v) {
    v("_licenseSourceText", _licenseSourceText);
    v("_licenseText", _licenseText);
    v("_slider", _slider);
}

void SettingController::OnCreate() {
    if (_licenseText && _licenseSourceText != nullptr) {
        _licenseText->SetText(_licenseSourceText->Text());
    }
    // Runs on its own, since the context may be published only after this object is created.
    Start().Forget("SettingController.Start");
}

engine::BoundTask<> SettingController::Start() {
    Context* context = co_await Context::GetContextAsync();
    _context = context;
    // Without a context or an audio manager the slider keeps the value it has.
    const auto* audio = context != nullptr ? context->GetManager<AudioManagerBase>() : nullptr;
    if (audio != nullptr && _slider) {
        _slider->SetValue(audio->MasterVolume());
    }
}

void SettingController::OnChangedVolume(float value) {
    // Tested first, so that a NaN reaches neither the mixer nor the preference file.
    if (std::isnan(value)) {
        engine::Log::Error("the volume slider gave no number; the volume stays as it was",
                           Owner().Name());
        return;
    }
    // Until Start has stored a context there is no manager to tell, and the change goes only to
    // the preference below.
    if (auto* audio = _context ? _context->GetManager<AudioManagerBase>() : nullptr) {
        audio->SetMasterVolume(value);
    }
    FilePrefs::SetFloat(PreferenceKeys::MasterVolume, value);
}

void SettingController::OnPressedVibration(bool isOn) {
    Platform::PlatformBridge::Vibration().Enabled = isOn;
    FilePrefs::SetBool(PreferenceKeys::Vibration, isOn);
}

void SettingController::OnPressedRate() {
    IgnoringOutcome(Platform::PlatformBridge::RequestStoreReviewAsync())
        .Forget("SettingController.OnPressedRate");
}

void SettingController::OnPressedSupport() {
    const ProjectSettings* settings = ProjectSettings::Instance();
    // Missing settings and an unset name both give an empty string; the page then opens with
    // nothing after "app=".
    const std::string name =
        settings != nullptr ? settings->applicationName.value_or(std::string()) : std::string();
    Platform::UrlService::OpenURL(SupportAddress(name), Owner().Name());
}

}  // namespace OrvFramework::Fw
