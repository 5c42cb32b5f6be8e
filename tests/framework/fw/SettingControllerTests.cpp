#include "framework/fw/SettingController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/fw/OverlayTestSupport.h"
#include "framework/fw/PreferenceKeys.h"
#include "framework/qel/FilePrefs.h"
#include "platform/PlatformBridge.h"
#include "platform/UrlRecorder.h"
#include "platform/UrlService.h"
#include "services/ServiceHub.h"
#include "services/standins/LocalStoreReview.h"
#include "support/Patience.h"

namespace {

using OrvFramework::Fw::AudioManagerBase;
using OrvFramework::Fw::PreferenceKeys;
using OrvFramework::Fw::SettingController;
using OrvFramework::Platform::UrlRecorder;
using OrvFramework::Platform::UrlService;
using OrvFramework::Qel::FilePrefs;

// Holds a line break on purpose: the label must show the file's whole text, not just its first
// line.
constexpr const char* kLicence = "Third-party notices\nDejaVu fonts: free licence";

// The settings screen as its scene has it: a controller wired to its licence label and to a
// 0..1 slider whose value changes call OnChangedVolume.
class SettingControllerTest : public overlaytest::OverlayTest {
  protected:
    // The licence file must exist before OpenScreen, whose JSON names it as the asset
    // texts/Licence.txt. The recorder writes the addresses it is asked to open to a file in urls_
    // for Recorded to read.
    SettingControllerTest() {
        std::filesystem::create_directories(assets_.Path() / "texts");
        testsupport::WriteFile(assets_.Path() / "texts" / "Licence.txt", kLicence);
        UrlService::SetOpener(std::make_shared<UrlRecorder>(urls_.Path()));
    }
    // The opener is static state of UrlService, so without the reset it would outlive this fixture
    // and its temporary folder.
    ~SettingControllerTest() override { UrlService::Reset(); }

    // Ties the parts together by id: 11 is the controller, 21 the slider and 31 the label. The
    // controller refers to the slider and the slider's change event refers back to the controller.
    // Sets screen_, which VolumeSlider depends on, so call this first.
    SettingController& OpenScreen() {
        // Starts at 0.5 so that a different master volume makes a real change: with 0.3 the slider
        // moves from 0.5 to 0.3 and calls OnChangedVolume(0.3).
        const nlohmann::json slider{
            {"type", "Slider"},
            {"id", 21},
            {"minValue", 0.0},
            {"maxValue", 1.0},
            {"value", 0.5},
            {"onValueChanged", {{{"target", Ref(11)}, {"operation", "OnChangedVolume"}}}}};
        const auto roots = Build(
            nlohmann::json::array({{{"id", 1},
                                    {"name", "Setting"},
                                    {"components",
                                     {{{"type", "SettingController"},
                                       {"id", 11},
                                       {"_licenseSourceText", {{"asset", "texts/Licence.txt"}}},
                                       {"_licenseText", Ref(31)},
                                       {"_slider", Ref(21)}}}},
                                    {"children",
                                     {{{"id", 2}, {"name", "Volume"}, {"components", {slider}}},
                                      {{"id", 3},
                                       {"name", "Licence"},
                                       {"components", {{{"type", "Text"}, {"id", 31}}}}}}}}}));
        EXPECT_EQ(roots.size(), 1u);
        screen_ = roots.front();
        return *screen_->GetComponent<SettingController>();
    }
    engine::Slider& VolumeSlider() const {
        return *screen_->GetComponentInChildren<engine::Slider>();
    }
    // A missing file reads as an empty string, so "nothing was opened" can be compared like any
    // other result.
    std::string Recorded() const {
        const auto file = urls_ / std::string(UrlRecorder::FileName);
        return std::filesystem::exists(file) ? testsupport::ReadFile(file) : "";
    }

    testsupport::TempFolder urls_;
    engine::SceneObject* screen_ = nullptr;
};

TEST_F(SettingControllerTest, CreationShowsTheLicenceAndSetsTheSliderToTheMasterVolume) {
    BootWithManagers();
    // Has to come before OpenScreen, since the slider takes over the volume found at creation.
    Audio().SetMasterVolume(0.3f);
    OpenScreen();
    EXPECT_EQ(screen_->GetComponentInChildren<engine::Text>()->GetText(), kLicence);
    EXPECT_FLOAT_EQ(VolumeSlider().Value(), 0.3f);
    EXPECT_FLOAT_EQ(FilePrefs::GetFloat(PreferenceKeys::MasterVolume), 0.3f)
        << "the slider's change writes the current volume back at once";
}

struct VolumeCase {
    const char* name;
    float value;
    float mixerVolume;
};

class SettingVolume : public SettingControllerTest,
                      public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SettingVolume, TheMixerGetsTheValueClampedAndThePreferenceFileKeepsItAsGiven) {
    BootWithManagers();
    SettingController& controller = OpenScreen();
    controller.OnChangedVolume(GetParam().value);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), GetParam().mixerVolume);
    // The mixer works with a level, not a volume, so the expected volume goes through the same
    // conversion before the two are compared.
    EXPECT_FLOAT_EQ(MixerMasterLevel(), AudioManagerBase::VolumeToLevel(GetParam().mixerVolume));
    EXPECT_FLOAT_EQ(FilePrefs::GetFloat(PreferenceKeys::MasterVolume), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingVolume,
                         ::testing::Values(VolumeCase{"Inside", 0.25f, 0.25f},
                                           VolumeCase{"AboveOne", 1.5f, 1.0f},
                                           VolumeCase{"BelowZero", -0.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingControllerTest, ANaNVolumeIsIgnoredWithOneErrorLineAndStoredNowhere) {
    BootWithManagers();
    SettingController& controller = OpenScreen();
    // A valid volume comes first, so that an ignored NaN (0.75 remains) can be told from a reset
    // to some default. The log capture starts after it and counts the NaN call alone.
    controller.OnChangedVolume(0.75f);
    engine::LogCapture log;
    controller.OnChangedVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.75f);
    EXPECT_FLOAT_EQ(MixerMasterLevel(), AudioManagerBase::VolumeToLevel(0.75f));
    // Drops what is held in memory, so the next GetFloat has to read the file.
    FilePrefs::Close();
    EXPECT_FLOAT_EQ(FilePrefs::GetFloat(PreferenceKeys::MasterVolume), 0.75f)
        << "the file holds the last number, also when read afresh";
}

TEST_F(SettingControllerTest, TheVibrationSwitchIsSetAndStored) {
    BootWithManagers();
    SettingController& controller = OpenScreen();
    // Goes through both directions of the switch, so a stored value has to be overwritten twice.
    for (const bool isOn : {false, true, false}) {
        controller.OnPressedVibration(isOn);
        EXPECT_EQ(OrvFramework::Platform::PlatformBridge::Vibration().Enabled, isOn);
        // Checked before the value, because a missing key could otherwise pass for a stored false.
        ASSERT_TRUE(FilePrefs::HasKey(PreferenceKeys::Vibration));
        EXPECT_EQ(FilePrefs::GetBool(PreferenceKeys::Vibration), isOn);
    }
}

TEST_F(SettingControllerTest, RateAsksTheStoreReviewStandInOnItsThreadAndIgnoresAnyOutcome) {
    BootWithManagers();
    SettingController& controller = OpenScreen();
    engine::LogCapture log;
    services::ServiceHub::SetStoreReview(nullptr);
    controller.OnPressedRate();  // no store review: the failure is ignored
    Frames(2);

    services::StandInOptions::StoreReviewOptions options;
    options.requestErrorCode = 0;
    auto review = std::make_shared<services::LocalStoreReview>(options);
    services::ServiceHub::SetStoreReview(review);
    controller.OnPressedRate();
    EXPECT_TRUE(
        testsupport::WaitFor([&] { return review->LaunchCount() == 1; }, [this] { Frame(); }));
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SettingControllerTest, SupportOpensTheAddressWithTheEncodedApplicationName) {
    BootWithManagers();
    OpenScreen().OnPressedSupport();
    // Comparing the whole file also shows that one press opens one address.
    EXPECT_EQ(Recorded(), "{\"url\":\"" + SettingController::SupportAddress("Tidy Up") + "\"}\n");
    // The line above takes its expected text from SupportAddress itself; this one checks the
    // encoding independently, with the space as %20.
    EXPECT_NE(Recorded().find("app=Tidy%20Up"), std::string::npos);
}

struct AddressCase {
    const char* name;
    const char* applicationName;
    const char* component;
};

class SupportAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SupportAddress, TheNameIsOneEncodedComponentOfTheFixedPattern) {
    const std::string address = SettingController::SupportAddress(GetParam().applicationName);
    std::string expected(SettingController::SupportAddressPattern);
    // The 2 is the length of "{}". If the pattern had no placeholder, find would return npos and
    // replace would throw, failing the test.
    expected.replace(expected.find("{}"), 2, GetParam().component);
    EXPECT_EQ(address, expected);
}

// Letters, digits and - . _ ~ stay as they are, and other bytes become % with two upper-case hex
// digits. Encoding goes byte by byte, so the two UTF-8 bytes C3 BC become %C3%BC. A percent sign
// is encoded too: "100%" gives "100%25".
INSTANTIATE_TEST_SUITE_P(Cases, SupportAddress,
                         ::testing::Values(AddressCase{"Plain", "TidyUp-2.0_x~", "TidyUp-2.0_x~"},
                                           AddressCase{"Space", "Tidy Up", "Tidy%20Up"},
                                           AddressCase{"Separators", "a/b?c#d&e=f",
                                                       "a%2Fb%3Fc%23d%26e%3Df"},
                                           AddressCase{"Percent", "100%", "100%25"},
                                           AddressCase{"NonAscii", "K\xC3\xBC\x73te \xE6\xB5\xB7",
                                                       "K%C3%BCste%20%E6%B5%B7"},
                                           AddressCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
