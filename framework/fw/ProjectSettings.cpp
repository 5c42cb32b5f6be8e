#include "framework/fw/ProjectSettings.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"

namespace OrvFramework::Fw {

ProjectSettings* ProjectSettings::Instance() {
    if (_instance.Get() == nullptr) {
        _instance = engine::AssetDatabase::LoadResourceAsset<ProjectSettings>(kResourcePath);
    }
    return _instance.Get();
}

std::unique_ptr<ProjectSettings> ProjectSettings::Create(const std::vector<std::string>& guids) {
    auto settings = std::make_unique<ProjectSettings>();
    settings->AddManagers(&guids);
    return settings;
}

void ProjectSettings::AddManagers(const std::vector<std::string>* guids) {
    if (guids == nullptr) {
        return;
    }
    auto& list = managerSettings._managers;
    for (const std::string& guid : *guids) {
        // An empty entry's GUID is the empty text, so it never matches a real one.
        const bool known = std::any_of(list.begin(), list.end(), [&guid](const auto& entry) {
            return entry.AssetGUID() == guid;
        });
        if (!known) {
            list.emplace_back(guid);
        }
    }
}

void ProjectSettings::Fields(engine::FieldVisitor& v) {
    v("currentSerializeVersion", currentSerializeVersion);
    v("usingGameSystemLoader", usingGameSystemLoader);
    v("applicationName", applicationName);
    v("bundleId", bundleId);
    v("splashScene", splashScene);
    v("startupScene", startupScene);
    v("enabledLog", enabledLog);
    v("logIntervalSeconds", logIntervalSeconds);
    v("appId", appId);
    v("appsFlyerSdkKey", appsFlyerSdkKey);
    v("appsFlyerDebug", appsFlyerDebug);
    v("maxSdkKey", maxSdkKey);
    v("maxSdkVerboseLogging", maxSdkVerboseLogging);
    v("maxSdkRetryLimit", maxSdkRetryLimit);
    v("maxSdkFatalErrorLimit", maxSdkFatalErrorLimit);
    v("maxSdkBannerAdUnitIdAndroid", maxSdkBannerAdUnitIdAndroid);
    v("maxSdkMRecAdUnitIdAndroid", maxSdkMRecAdUnitIdAndroid);
    v("maxSdkInterstitialAdUnitIdAndroid", maxSdkInterstitialAdUnitIdAndroid);
    v("maxSdkRewardAdUnitIdAndroid", maxSdkRewardAdUnitIdAndroid);
    v("maxSdkAppOpenAdUnitIdAndroid", maxSdkAppOpenAdUnitIdAndroid);
    v("maxSdkBannerAdUnitIdIOS", maxSdkBannerAdUnitIdIOS);
    v("maxSdkMRecAdUnitIdIOS", maxSdkMRecAdUnitIdIOS);
    v("maxSdkInterstitialAdUnitIdIOS", maxSdkInterstitialAdUnitIdIOS);
    v("maxSdkRewardAdUnitIdIOS", maxSdkRewardAdUnitIdIOS);
    v("maxSdkAppOpenAdUnitIdIOS", maxSdkAppOpenAdUnitIdIOS);
    v("isDebugConsentGeographyEEA", isDebugConsentGeographyEEA);
    v("ConsentTestDeviceHash", ConsentTestDeviceHash);
    v("managerSettings", managerSettings);
    v("editorStartupScene", editorStartupScene);
}

}  // namespace OrvFramework::Fw
