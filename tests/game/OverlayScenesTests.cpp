// The shipped overlay scenes over the running play scene: the play screen's settings button
// opens the settings overlay through the scene flow, which draws through the shared UI camera,
// shows the licence notices and the current volume, opens the user agreement, and closes again.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/BaseUISetting.h"
#include "framework/fw/Context.h"
#include "framework/fw/UserAgreementController.h"
#include "framework/qel/FilePrefs.h"
#include "support/ShippedGameRun.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Fw::BaseUISetting;

// Adds lookup by name and a simulated tap to the shipped game run, so the test can work the
// screens from the outside, through their buttons.
class OverlayScenes : public testsupport::ShippedGameRun {
  protected:
    // Searches the scene's whole object list and gives the first live object with exactly this
    // name, or null. Objects already being destroyed count as gone.
    static engine::SceneObject* Named(const engine::Scene& scene, const std::string& name) {
        for (const auto& object : scene.Objects()) {
            if (object != nullptr && !object->IsDestroying() && object->Name() == name) {
                return object.get();
            }
        }
        return nullptr;
    }
    // A press and release at the centre of the named object of the scene, as a finger's tap.
    static void Tap(const engine::Scene& scene, const std::string& name) {
        // A failed ASSERT in here returns from Tap alone; the test goes on and then stops at its
        // next ASSERT if the expected scene does not come.
        engine::SceneObject* object = Named(scene, name);
        ASSERT_NE(object, nullptr) << name;
        const std::optional<engine::Rect> rect =
            object->GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(rect.has_value());
        // A rect at x 100 with a width of 200 gives a centre of x 200. Press and release both use
        // this point with no frame between them, so a moving panel cannot slide away from under
        // the tap.
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        engine::EventSystem::Current()->SimulatePointerDown(centre);
        engine::EventSystem::Current()->SimulatePointerUp(centre);
    }
};

TEST_F(OverlayScenes, TheSettingsButtonOpensTheSettingsOverTheGameThroughTheSharedCamera) {
    // Captures from before the start, so the loop at the end reports error lines from the whole
    // run, overlays opening and closing included.
    engine::LogCapture log;
    ASSERT_TRUE(runtime_->Start("GameSystem"));
    ASSERT_TRUE(RunUntil([] { return TrackedScene("Game") != nullptr; }));
    engine::Scene& play = *TrackedScene("Game");
    // Held as a Ref and not as a raw pointer, because the test asks at the end whether the object
    // still exists.
    const engine::Ref<engine::SceneObject> sharedCamera(
        engine::SceneObject::FindWithTag(BaseUISetting::UICameraTag));
    ASSERT_TRUE(sharedCamera);
    // Set before the overlay opens, so the slider's 0.4 further down shows that it takes its
    // starting value from the audio manager.
    OrvFramework::Fw::Context::Current()
        ->GetManager<OrvFramework::Fw::AudioManagerBase>()
        ->SetMasterVolume(0.4f);

    Tap(play, "SettingsButton");
    ASSERT_TRUE(RunUntil([] { return TrackedScene("Setting") != nullptr; }));
    Frames(2);
    engine::Scene& setting = *TrackedScene("Setting");
    EXPECT_EQ(engine::SceneSystem::ActiveScene(), &play) << "the play scene stays active";

    const auto* canvas = Named(setting, "SettingCanvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->WorldCamera(), sharedCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(Named(setting, "SettingCamera"), nullptr) << "the overlay's own camera is gone";
    // The shipped file is read directly and compared with the label in full, so a shortened or
    // outdated text fails.
    const std::string notices = testsupport::ReadFile(std::filesystem::path(ORV_ASSETS_DIR) /
                                                      "texts" / "ThirdPartyNotices.txt");
    EXPECT_EQ(Named(setting, "Licence")->GetComponent<engine::Text>()->GetText(), notices);
    // The comparison above would also hold if both texts were empty; this makes sure that there
    // are notices at all.
    EXPECT_NE(notices.find("DejaVu"), std::string::npos);
    EXPECT_FLOAT_EQ(Named(setting, "VolumeSlider")->GetComponent<engine::Slider>()->Value(), 0.4f);

    Frames(30);  // its panel slides in
    Tap(setting, "AgreementButton");
    ASSERT_TRUE(RunUntil([] { return TrackedScene("UserAgreement") != nullptr; }));
    Frames(30);  // its panel slides in
    Tap(*TrackedScene("UserAgreement"), "AcceptButton");
    // The scene being no longer tracked is the sign that the overlay has closed. The stored
    // agreement is read after that, when the accept button has done its work.
    ASSERT_TRUE(RunUntil([] { return TrackedScene("UserAgreement") == nullptr; }));
    EXPECT_TRUE(
        OrvFramework::Qel::FilePrefs::GetBool(UserAgreementController::PrivacyPolicyAgreed));

    Frames(30);
    // The settings scene is looked up again by name after the agreement overlay has come and gone,
    // instead of using the earlier reference.
    Tap(*TrackedScene("Setting"), "CloseButton");
    ASSERT_TRUE(RunUntil([] { return TrackedScene("Setting") == nullptr; }));
    Frames(2);
    EXPECT_TRUE(sharedCamera) << "the shared UI camera outlives the overlays";
    EXPECT_NE(TrackedScene("Game"), nullptr);
    for (const engine::LogLine& line : log.Errors()) {
        ADD_FAILURE() << line.text << " (" << line.context << ")";
    }
}

}  // namespace
