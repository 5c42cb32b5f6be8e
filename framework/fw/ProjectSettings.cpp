/*
 * Loads the shared settings asset, builds new ones from template GUIDs and describes the fields to
 * a visitor. Instance keeps the loaded asset in a static reference shared by all callers. Create
 * makes a separate object and fills its manager list through AddManagers, which can also extend
 * the list of an existing asset. Fields is the one place that ties each member to its name, its
 * label and its secrecy.
 */
#include "framework/fw/ProjectSettings.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Fields.h"
#include "framework/fw/LabelAttribute.h"
#include "framework/qel/ReadOnlyAttribute.h"

namespace OrvFramework::Fw {

ProjectSettings* ProjectSettings::Instance() {
    // The reference itself is the only record of a load, so a first call, an earlier failure and a
    // destroyed asset all take the same path.
    if (_instance.Get() == nullptr) {
        _instance = engine::AssetDatabase::LoadResourceAsset<ProjectSettings>(kResourcePath);
    }
    return _instance.Get();
}

// The caller owns the result, and Instance() does not return it, as _instance is left untouched.
// Apart from the managers, the members keep the defaults from the class.
std::unique_ptr<ProjectSettings> ProjectSettings::Create(const std::vector<std::string>& guids) {
    auto settings = std::make_unique<ProjectSettings>();
    settings->AddManagers(&guids);
    return settings;
}

void ProjectSettings::AddManagers(const std::vector<std::string>* guids) {
    if (guids == nullptr) {
        return;
    }
    // Bound to the vector itself, so it stays valid when emplace_back reallocates; a reference to
    // an element would not.
    auto& list = managerSettings._managers;
    for (const std::string& guid : *guids) {
        // An empty entry's GUID is the empty text, so it never matches a real one.
        const bool known = std::any_of(list.begin(), list.end(), [&guid](const auto& entry) {
            return entry.AssetGUID() == guid;
        });
        // Entries appended in this loop are searched too, so a GUID repeated in the input is added
        // once: A, B, A on an empty list gives A, B.
        if (!known) {
            list.emplace_back(guid);
        }
    }
}

// Keys and ids (the application's, the SDKs', the ad units', the test devices') are secret: a
// file that holds one of the wrong kind must not put it into the log.
void ProjectSettings::Fields(engine::FieldVisitor& v) {
    // A new asset starts with version 2, and the attribute marks the field as read-only. Each text
    // passed to the visitor matches its member's name, so a new member needs its own line here to
    // be visited.
    v("currentSerializeVersion", currentSerializeVersion, Qel::ReadOnlyAttribute());
    v("usingGameSystemLoader", usingGameSystemLoader);
    v("applicationName", applicationName);
    v("bundleId", bundleId, engine::kSecretField);
    v("splashScene", splashScene);
    v("startupScene", startupScene);
    v("enabledLog", enabledLog);
    v("logIntervalSeconds", logIntervalSeconds);
    v("appId", appId, engine::kSecretField);
    // The | joins the secret flag and the label into one argument, so dropping the flag while
    // editing a label would expose the value. The label is not unique: maxSdkKey carries "SDK Key"
    // too, and only the field name distinguishes them.
    v("appsFlyerSdkKey", appsFlyerSdkKey, engine::kSecretField | LabelAttribute("SDK Key"));
    v("appsFlyerDebug", appsFlyerDebug, LabelAttribute("Debug Mode"));
    v("maxSdkKey", maxSdkKey, engine::kSecretField | LabelAttribute("SDK Key"));
    v("maxSdkVerboseLogging", maxSdkVerboseLogging, LabelAttribute("Verbose Logging"));
    v("maxSdkRetryLimit", maxSdkRetryLimit, LabelAttribute("Retry Limit"));
    v("maxSdkFatalErrorLimit", maxSdkFatalErrorLimit, LabelAttribute("Fatal Error Limit"));
    v("maxSdkBannerAdUnitIdAndroid", maxSdkBannerAdUnitIdAndroid,
      engine::kSecretField | LabelAttribute("Banner AdUnitID (Android)"));
    v("maxSdkMRecAdUnitIdAndroid", maxSdkMRecAdUnitIdAndroid,
      engine::kSecretField | LabelAttribute("MRec AdUnitID (Android)"));
    v("maxSdkInterstitialAdUnitIdAndroid", maxSdkInterstitialAdUnitIdAndroid,
      engine::kSecretField | LabelAttribute("Interstitial AdUnitID (Android)"));
    v("maxSdkRewardAdUnitIdAndroid", maxSdkRewardAdUnitIdAndroid,
      engine::kSecretField | LabelAttribute("Reward AdUnitID (Android)"));
    v("maxSdkAppOpenAdUnitIdAndroid", maxSdkAppOpenAdUnitIdAndroid,
      engine::kSecretField | LabelAttribute("AppOpen AdUnitID (Android)"));
    v("maxSdkBannerAdUnitIdIOS", maxSdkBannerAdUnitIdIOS,
      engine::kSecretField | LabelAttribute("Banner AdUnitID (iOS)"));
    v("maxSdkMRecAdUnitIdIOS", maxSdkMRecAdUnitIdIOS,
      engine::kSecretField | LabelAttribute("MRec AdUnitID (iOS)"));
    v("maxSdkInterstitialAdUnitIdIOS", maxSdkInterstitialAdUnitIdIOS,
      engine::kSecretField | LabelAttribute("Interstitial AdUnitID (iOS)"));
    v("maxSdkRewardAdUnitIdIOS", maxSdkRewardAdUnitIdIOS,
      engine::kSecretField | LabelAttribute("Reward AdUnitID (iOS)"));
    v("maxSdkAppOpenAdUnitIdIOS", maxSdkAppOpenAdUnitIdIOS,
      engine::kSecretField | LabelAttribute("AppOpen AdUnitID (iOS)"));
    v("isDebugConsentGeographyEEA", isDebugConsentGeographyEEA);
    v("ConsentTestDeviceHash", ConsentTestDeviceHash, engine::kSecretField);
    // A nested object with a Fields method of its own, which visits the manager list under
    // "_managers".
    v("managerSettings", managerSettings);
    v("editorStartupScene", editorStartupScene);
}

}  // namespace OrvFramework::Fw
