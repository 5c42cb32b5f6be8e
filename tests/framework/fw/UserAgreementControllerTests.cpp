/*
 * Drives an overlay scene that is loaded from a file through the scene manager, as the game would
 * load it, and presses its buttons by calling the component methods. One test follows the
 * agreement into the stored preferences file; the other closes the overlay by either of its two
 * closers and checks that the scene really goes away. Scene changes take several frames, so the
 * checks come after the frames have run.
 */
#include "framework/fw/UserAgreementController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "framework/fw/BaseUISetting.h"
#include "framework/fw/OverlayTestSupport.h"
#include "framework/qel/FilePrefs.h"

namespace {

using OrvFramework::Fw::BaseUISetting;
using OrvFramework::Fw::SceneManager;
using OrvFramework::Qel::FilePrefs;

// An overlay scene file whose canvas object holds both closers, added through the scene flow.
class OverlayScene : public overlaytest::OverlayTest {
  protected:
    static constexpr const char* kOverlay = "Agreement";

    // The scene file must be on disk before the flow is asked for it, and the managers must be
    // booted before there is a flow to ask. Adding the scene is asynchronous, so the task is read
    // only after two frames.
    OverlayScene() {
        std::filesystem::create_directories(assets_.Path() / "scenes");
        const nlohmann::json scene{{"objects",
                                    {{{"id", 1},
                                      {"name", "Canvas"},
                                      {"components",
                                       {{{"type", "Canvas"}, {"id", 2}},
                                        {{"type", "BaseUISetting"}, {"id", 3}},
                                        {{"type", "UserAgreementController"}, {"id", 4}}}}}}}};
        testsupport::WriteFile(assets_.Path() / "scenes" / (std::string(kOverlay) + ".scene.json"),
                               scene.dump());
        BootWithManagers();
        engine::Task<bool> added = SceneFlow().AddScene(kOverlay);
        Frames(2);
        EXPECT_TRUE(added.IsCompleted() && added.Result());
    }

    static SceneManager& SceneFlow() { return *Manager<SceneManager>(); }
    // The scene file has a single root object, so the front one is the canvas with both closers.
    static engine::SceneObject& CanvasObject() {
        return *SceneFlow().TrackedScene(kOverlay)->Objects().front();
    }
};

TEST_F(OverlayScene, AcceptingTwiceStoresTrueTwiceAndChangesNothingElse) {
    auto& controller = *CanvasObject().GetComponent<UserAgreementController>();
    const auto file = FilePrefs::FilePath();
    for (int press = 0; press < 2; ++press) {
        controller.PrivacyPolicyAgree();
        Frames(2);
        // Closing the preferences makes the checks below go through a fresh open instead of the
        // state left by the press.
        FilePrefs::Close();
        ASSERT_TRUE(FilePrefs::HasKey(UserAgreementController::PrivacyPolicyAgreed));
        EXPECT_TRUE(FilePrefs::GetBool(UserAgreementController::PrivacyPolicyAgreed));
        EXPECT_NE(SceneFlow().TrackedScene(kOverlay), nullptr) << "accepting does not close";
    }
    // The entry is followed directly by the end line, so the second press has not added another
    // entry after it.
    EXPECT_NE(testsupport::ReadFile(file).find("bool \"PrivacyPolicyAgreed\" true\nend 1"),
              std::string::npos)
        << testsupport::ReadFile(file);
}

// The parameter is true for BaseUISetting and false for UserAgreementController.
class OverlayClosing : public OverlayScene, public ::testing::WithParamInterface<bool> {};

TEST_P(OverlayClosing, RemoveSelfSceneUnloadsTheOverlayThroughTheSceneFlow) {
    const bool byBaseUISetting = GetParam();
    // The reference goes empty when the scene is destroyed. That the manager no longer tracks the
    // scene would not prove this by itself.
    const engine::Ref<engine::Scene> overlay(SceneFlow().TrackedScene(kOverlay));
    if (byBaseUISetting) {
        CanvasObject().GetComponent<BaseUISetting>()->RemoveSelfScene();
    } else {
        CanvasObject().GetComponent<UserAgreementController>()->RemoveSelfScene();
    }
    Frames(3);
    EXPECT_EQ(SceneFlow().TrackedScene(kOverlay), nullptr);
    EXPECT_FALSE(overlay) << "the scene is unloaded";
}

// Names each run after the closer it uses instead of a bare number.
INSTANTIATE_TEST_SUITE_P(Closers, OverlayClosing, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BaseUISetting" : "UserAgreementController");
});

}  // namespace
