// The shipped clear scene: its meter, text and buttons are wired to the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkReset.h"
#include "framework/fw/FrameworkRegistration.h"
#include "framework/templates/clear/Meter.h"
#include "framework/templates/clear/SampleClearController.h"
#include "support/EngineTest.h"

namespace {

using OrvFramework::Fw::Meter;

class ShippedClearScene : public testsupport::EngineTest {
  protected:
    // The scene file names its components by type, so both sets are registered, and the asset root
    // set, before a test loads it.
    ShippedClearScene() {
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterFrameworkComponents();
        engine::AssetDatabase::SetRoot(ORV_ASSETS_DIR);
    }
    ~ShippedClearScene() override { OrvFramework::ResetFrameworkState(); }

    // Needs the scene member to be set. Empty slots in the object list are skipped, and the first
    // object wins when names repeat.
    engine::SceneObject& Find(const std::string& name) const {
        for (const auto& object : scene->Objects()) {
            if (object != nullptr && object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + name);
    }

    // Sends the click through the event system at the middle of the button, so the button's place
    // on the screen is tested together with its wiring.
    void Click(const std::string& button) {
        const auto area = Find(button).GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(area.has_value()) << button;
        engine::EventSystem::EnsureCurrent()->SimulateClick(
            {area->x + area->width / 2, area->y + area->height / 2});
    }

    // Set by the test body and not by the constructor; Find and Click depend on it.
    engine::Scene* scene = nullptr;
};

TEST_F(ShippedClearScene, SweepsUntilTheStopButtonAndTheRewardButtonWritesItsLine) {
    // Capture begins before the scene loads, so the error count at the end also covers loading.
    engine::LogCapture log;
    scene = engine::AssetDatabase::LoadSceneNow("Clear");
    ASSERT_NE(scene, nullptr);
    // 25 frames of 0.02 s make 0.5 s, and 0.5 / 2 gives the 0.25 expected from the meter.
    Frames(25, 0.02f);
    const Meter& meter = *Find("Meter").GetComponent<Meter>();
    const engine::Text& bonus = *Find("BonusText").GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(meter.BackgroundWidth(), 840.0f);
    EXPECT_FLOAT_EQ(meter.Value(), 0.25f) << "half a second into a 2 s sweep";
    EXPECT_EQ(bonus.GetText(), "2");

    Click("StopButton");
    EXPECT_TRUE(log.Contains(SampleClearController::kBonusRewardLine));
    // The reward line must be absent here, otherwise finding it after the next click would not
    // prove that the reward button wrote it.
    EXPECT_FALSE(log.Contains(SampleClearController::kRewardLine));
    const float stoppedAt = meter.Value();
    // Another half second would move a running sweep by a quarter of its range, so an unchanged
    // value shows that it has stopped.
    Frames(25, 0.02f);
    EXPECT_FLOAT_EQ(meter.Value(), stoppedAt);

    Click("RewardButton");
    EXPECT_TRUE(log.Contains(SampleClearController::kRewardLine));
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
