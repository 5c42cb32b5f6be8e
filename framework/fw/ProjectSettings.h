#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableAsset.h"
#include "framework/fw/ManagerSettings.h"

namespace OrvFramework::Fw {

// The project-wide settings asset, loaded from the built-in resources on first use of Instance()
// and again once the loaded one has been destroyed. Texts that the editor may leave unset are
// optional: unset is not the same as empty.
class ProjectSettings final : public engine::ScriptableAsset {
  public:
    // Where the asset lives among the built-in resources (assets/resources/<path>.json).
    static constexpr std::string_view kResourcePath = "ProjectSettings";

    // The settings asset, or null when it cannot be loaded; a failed load is tried again next time.
    static ProjectSettings* Instance();

    // A new settings asset with the managers of the given template GUIDs.
    static std::unique_ptr<ProjectSettings> Create(const std::vector<std::string>& guids);
    // Appends a reference for each GUID the list does not hold yet.
    void AddManagers(const std::vector<std::string>* guids);

    std::string_view TypeName() const override { return "ProjectSettings"; }
    void Fields(engine::FieldVisitor& v) override;

    const std::optional<std::string>& MaxSdkBannerAdUnitId() const {
        return maxSdkBannerAdUnitIdAndroid;
    }
    const std::optional<std::string>& MaxSdkMRecAdUnitId() const {
        return maxSdkMRecAdUnitIdAndroid;
    }
    const std::optional<std::string>& MaxSdkInterstitialAdUnitId() const {
        return maxSdkInterstitialAdUnitIdAndroid;
    }
    const std::optional<std::string>& MaxSdkRewardAdUnitId() const {
        return maxSdkRewardAdUnitIdAndroid;
    }
    const std::optional<std::string>& MaxSdkAppOpenAdUnitId() const {
        return maxSdkAppOpenAdUnitIdAndroid;
    }
    int CurrentSerializeVersion() const { return currentSerializeVersion; }

    bool usingGameSystemLoader = false;
    std::optional<std::string> applicationName;
    std::string bundleId;
    std::optional<std::string> splashScene;
    std::optional<std::string> startupScene;
    bool enabledLog = true;
    float logIntervalSeconds = 30.0f;
    std::optional<std::string> appId;
    std::optional<std::string> appsFlyerSdkKey;
    bool appsFlyerDebug = false;
    std::optional<std::string> maxSdkKey;
    bool maxSdkVerboseLogging = false;
    int maxSdkRetryLimit = 5;
    int maxSdkFatalErrorLimit = 5;
    std::optional<std::string> maxSdkBannerAdUnitIdAndroid;
    std::optional<std::string> maxSdkMRecAdUnitIdAndroid;
    std::optional<std::string> maxSdkInterstitialAdUnitIdAndroid;
    std::optional<std::string> maxSdkRewardAdUnitIdAndroid;
    std::optional<std::string> maxSdkAppOpenAdUnitIdAndroid;
    std::optional<std::string> maxSdkBannerAdUnitIdIOS;
    std::optional<std::string> maxSdkMRecAdUnitIdIOS;
    std::optional<std::string> maxSdkInterstitialAdUnitIdIOS;
    std::optional<std::string> maxSdkRewardAdUnitIdIOS;
    std::optional<std::string> maxSdkAppOpenAdUnitIdIOS;
    bool isDebugConsentGeographyEEA = false;
    std::optional<std::vector<std::string>> ConsentTestDeviceHash;
    ManagerSettings managerSettings;
    std::optional<std::string> editorStartupScene;

  private:
    static constexpr int SerializeVersion = 2;
    static inline engine::Ref<ProjectSettings> _instance;

    int currentSerializeVersion = SerializeVersion;
};

}  // namespace OrvFramework::Fw
