#include "services/ServiceHub.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/OsBridgeNames.h"
#include "support/TempFolder.h"

namespace {

using services::ServiceHub;

class ServiceHubTest : public ::testing::Test {
  protected:
    void TearDown() override { ServiceHub::Clear(); }
};

TEST_F(ServiceHubTest, InstallsEveryStandInOverTheDataFolder) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "services.json", R"({"osBridge": {"apiLevel": 25}})");
    ServiceHub::InstallStandIns(folder.Path());

    ASSERT_NE(ServiceHub::GetAppBackend(), nullptr);
    ASSERT_NE(ServiceHub::GetAttribution(), nullptr);
    ASSERT_NE(ServiceHub::GetStoreReview(), nullptr);
    ASSERT_NE(ServiceHub::GetAnalyticsLog(), nullptr);
    const auto bridge = ServiceHub::GetOsBridge();
    ASSERT_NE(bridge, nullptr);
    const auto version = bridge->OpenClass(services::os_names::kBuildVersionClass);
    EXPECT_EQ(bridge->GetStaticInt(version, services::os_names::kApiLevelField), 25);
    bridge->ReleaseClass(version);

    ServiceHub::GetAttribution()->SendEvent("e", {});
    ServiceHub::GetAppBackend()->LogEvent("e", {});
    EXPECT_EQ(ServiceHub::GetAnalyticsLog()->File(), folder / "analytics.jsonl");
    EXPECT_EQ(ServiceHub::GetAnalyticsLog()->EventCount(), 2);
}

TEST_F(ServiceHubTest, AFakeReplacesTheInstalledServiceAndClearLeavesNothing) {
    struct FakeAttribution : services::Attribution {
        int events = 0;
        void SetDebugMode(bool) override {}
        void Initialize(std::string_view, std::string_view) override {}
        void Start() override {}
        void SendEvent(std::string_view, const services::EventParameters&) override { ++events; }
    };
    testsupport::TempFolder folder;
    ServiceHub::InstallStandIns(folder.Path());
    auto fake = std::make_shared<FakeAttribution>();
    ServiceHub::SetAttribution(fake);
    ServiceHub::GetAttribution()->SendEvent("e", {});
    EXPECT_EQ(fake->events, 1);
    EXPECT_EQ(ServiceHub::GetAnalyticsLog()->EventCount(), 0);

    ServiceHub::Clear();
    EXPECT_EQ(ServiceHub::GetAppBackend(), nullptr);
    EXPECT_EQ(ServiceHub::GetAttribution(), nullptr);
    EXPECT_EQ(ServiceHub::GetOsBridge(), nullptr);
    EXPECT_EQ(ServiceHub::GetStoreReview(), nullptr);
    EXPECT_EQ(ServiceHub::GetAnalyticsLog(), nullptr);
}

}  // namespace
