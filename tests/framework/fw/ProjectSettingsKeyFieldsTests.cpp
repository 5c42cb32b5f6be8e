/*
 * Loads settings files in which one field has the wrong type and checks the error that is logged.
 * Key and id fields must be named in the error without their value, while ordinary fields show it.
 * Both tests go through ErrorOfLoading, which writes the file, points the asset database at it and
 * returns the logged text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "framework/fw/ProjectSettings.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Fw::ProjectSettings;

class ProjectSettingsLoadError : public testsupport::EngineTest {
  protected:
    // The one error line of loading a settings file that holds `field: value`.
    std::string ErrorOfLoading(const std::string& field, const engine::Json& value) {
        // Called again for each field within one test. An existing folder is no error here, and
        // the file is written anew with only the current field.
        std::filesystem::create_directories(assets_.Path() / "resources");
        testsupport::WriteFile(assets_.Path() / "resources" / "ProjectSettings.json",
                               engine::Json{{field, value}}.dump());
        engine::AssetDatabase::SetRoot(assets_.Path());
        // Starts after the setup, so the count below covers the load alone.
        engine::LogCapture capture;
        // One field of the wrong type makes the whole load fail, not just that field.
        EXPECT_EQ(engine::AssetDatabase::LoadResourceAsset<ProjectSettings>(
                      ProjectSettings::kResourcePath),
                  nullptr);
        EXPECT_EQ(capture.ErrorCount(), 1);
        // EXPECT_EQ does not stop the test, so a load without errors still gets here, and front()
        // on an empty list would be undefined.
        return capture.Errors().empty() ? std::string() : capture.Errors().front().text;
    }

    testsupport::TempFolder assets_;
};

TEST_F(ProjectSettingsLoadError, OfAKeyOrIdFieldShowsTheValueOnlyRedacted) {
    for (const char* field :
         {"appId", "bundleId", "appsFlyerSdkKey", "maxSdkKey", "maxSdkBannerAdUnitIdAndroid",
          "maxSdkMRecAdUnitIdAndroid", "maxSdkInterstitialAdUnitIdAndroid",
          "maxSdkRewardAdUnitIdAndroid", "maxSdkAppOpenAdUnitIdAndroid", "maxSdkBannerAdUnitIdIOS",
          "maxSdkMRecAdUnitIdIOS", "maxSdkInterstitialAdUnitIdIOS", "maxSdkRewardAdUnitIdIOS",
          "maxSdkAppOpenAdUnitIdIOS", "ConsentTestDeviceHash"}) {
        SCOPED_TRACE(field);
        // Contains the field name so that it is unique for each round. The error may still name
        // the field, because the last check looks for the whole text with its suffix.
        const std::string secret = std::string(field) + "-zz-secret";
        // A list for the texts, a list holding a list for the list of device hashes.
        const engine::Json value = field == std::string("ConsentTestDeviceHash")
                                       ? engine::Json::array({engine::Json::array({secret})})
                                       : engine::Json::array({secret});
        const std::string error = ErrorOfLoading(field, value);
        EXPECT_NE(error.find("ProjectSettings." + std::string(field)), std::string::npos) << error;
        // The bracket is left open, so the marker may carry further detail before it closes.
        EXPECT_NE(error.find("<redacted"), std::string::npos) << error;
        EXPECT_EQ(error.find(secret), std::string::npos) << error;
    }
}

// The counterpart to the test above: without it, redacting every field would pass unnoticed.
TEST_F(ProjectSettingsLoadError, OfAnotherFieldShowsTheValue) {
    for (const char* field : {"applicationName", "startupScene", "editorStartupScene"}) {
        SCOPED_TRACE(field);
        const std::string error = ErrorOfLoading(field, engine::Json::array({"Plain Words"}));
        EXPECT_NE(error.find("ProjectSettings." + std::string(field) +
                             R"(: expected a text, found ["Plain Words"])"),
                  std::string::npos)
            << error;
    }
}

}  // namespace
