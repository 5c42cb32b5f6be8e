/*
 * Checks that a framework reset closes the preferences and drops the services, yet keeps what is
 * on disk.
 */
#include "framework/FrameworkReset.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/qel/FilePrefs.h"
#include "platform/PlatformBridge.h"
#include "services/ServiceHub.h"
#include "services/standins/LocalOsBridge.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Platform::PlatformBridge;
using OrvFramework::Qel::FilePrefs;

class FrameworkReset : public ::testing::Test {
  protected:
    FrameworkReset() { FilePrefs::SetDirectory(data_.Path()); }
    ~FrameworkReset() override {
        // The reset closes the preferences while their folder still exists; data_ is destroyed
        // only after this body has run.
        OrvFramework::ResetFrameworkState();
        FilePrefs::SetDirectory(".");
    }

    testsupport::TempFolder data_;
};

TEST_F(FrameworkReset, LeavesTheNextRunToStartFromTheFileAndTheServicesThenInstalled) {
    services::ServiceHub::SetOsBridge(std::make_shared<services::LocalOsBridge>(26));
    // Read once before the reset, so that a level remembered from the first OS bridge would show
    // up below as 26 instead of 34.
    ASSERT_EQ(PlatformBridge::GetApiLevel(), 26);
    FilePrefs::SetInt("kept", 3);

    OrvFramework::ResetFrameworkState();

    EXPECT_FALSE(FilePrefs::IsOpen());
    EXPECT_EQ(FilePrefs::GetInt("kept"), 3) << "the value was on disk already";
    EXPECT_EQ(services::ServiceHub::GetOsBridge(), nullptr);
    services::ServiceHub::SetOsBridge(std::make_shared<services::LocalOsBridge>(34));
    EXPECT_EQ(PlatformBridge::GetApiLevel(), 34) << "the bridge reads the new OS bridge";
}

}  // namespace
