/*
 * Drives the component in the "Lit" scene and reads its effect from the global RenderSettings: the
 * count of ambient refreshes and the skybox. The cases differ in how the scene arrives: loaded as
 * the active one, added beside it and activated later, activated with no SceneManager, or cut off
 * while the component waits. Each case boots the context before it brings the scene in, then steps
 * frames by hand, because the component looks at the active scene during frames and not at load.
 * The negative cases need the count to start at 0 and the skybox at null.
 */
#include "framework/fw/EnvLightReload.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "framework/fw/SceneFlowTestSupport.h"

namespace {

using engine::RenderSettings;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class EnvLightReloadStart : public scene_flow_test::BootedContextTest {
  protected:
    // The tests compare this pointer with the skybox, so they hold only while a repeated load of
    // the same path gives the same instance.
    static std::shared_ptr<engine::Material> Sky() {
        return engine::Assets::Load<engine::Material>("materials/Sky.material.json");
    }
    // A task that needs more than three frames counts as failed. IsCompleted() comes first so that
    // Result() is read only from a finished task.
    bool Finish(engine::Task<bool> task) {
        Frames(3);
        return task.IsCompleted() && task.Result();
    }
};

TEST_F(EnvLightReloadStart, RefreshesTheLightingAndSetsTheSkyboxOnceItsSceneIsActive) {
    BootWithDummyCamera();
    engine::Task<bool> load = SceneFlow()->LoadScene("Lit");
    // The load has to be complete with no frame stepped, or the count of 0 below would not show
    // that the component waits for a frame.
    ASSERT_TRUE(load.IsCompleted() && load.Result());
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 0) << "the first check is in the next frame";
    Frame();
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 1);
    ASSERT_NE(RenderSettings::Skybox(), nullptr);
    EXPECT_EQ(RenderSettings::Skybox(), Sky());
    EXPECT_EQ(RenderSettings::Skybox()->Name(), "Sky");
    Frames(3);
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 1) << "once per load of its scene";
}

TEST_F(EnvLightReloadStart, BesideTheActiveSceneItWaitsUntilItsSceneBecomesActive) {
    BootWithDummyCamera();
    ASSERT_TRUE(Finish(SceneFlow()->AddScene("Lit")));
    // With the three frames in Finish, eight have passed since AddScene was called, and the
    // component must not have acted in them.
    Frames(5);
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);

    // Only the active scene changes here, so the refresh one frame later must come from that
    // switch.
    engine::SceneSystem::SetActiveScene(*engine::SceneSystem::FindScene("Lit"));
    Frame();
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 1);
    EXPECT_EQ(RenderSettings::Skybox(), Sky());
}

TEST_F(EnvLightReloadStart, WithoutASceneManagerWritesOneErrorLineAndLeavesTheLighting) {
    // The manager list has to be set before the boot, which makes the managers from it.
    UseManagers({scene_flow_test::kMediationManagerGuid});
    BootWithDummyCamera();
    engine::LogCapture capture;
    // There is no scene flow to load through here, so the scene comes straight from the asset
    // database and is activated by hand.
    engine::SceneSystem::SetActiveScene(*engine::AssetDatabase::LoadSceneNow("Lit"));
    Frames(3);
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    const auto errors = capture.Errors();
    // Three frames have run, so a single line also shows that the error is not repeated in each
    // frame. The ASSERT guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].text, HasSubstr("no SceneManager"));
    EXPECT_EQ(errors[0].context, "Lighting");
}

struct QuietEndCase {
    const char* name;
    // Runs after "Lit" has been added and before it is made active, while the component still
    // waits.
    std::function<void(OrvFramework::Fw::SceneManager&)> whileWaiting;
};

class EnvLightReloadQuietEnd : public EnvLightReloadStart,
                               public ::testing::WithParamInterface<QuietEndCase> {};

TEST_P(EnvLightReloadQuietEnd, LeavesTheLightingAndSaysNothing) {
    BootWithDummyCamera();
    ASSERT_TRUE(Finish(SceneFlow()->AddScene("Lit")));
    engine::LogCapture capture;
    GetParam().whileWaiting(*SceneFlow());
    Frames(3);
    // After the removal case the scene may be gone, hence the check. Where it is still loaded,
    // activating it is what would normally cause the refresh, so the zeros below mean something.
    if (engine::Scene* lit = engine::SceneSystem::FindScene("Lit")) {
        engine::SceneSystem::SetActiveScene(*lit);
    }
    Frames(3);
    EXPECT_EQ(RenderSettings::AmbientRefreshCount(), 0);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    EXPECT_THAT(capture.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvLightReloadQuietEnd,
    ::testing::Values(QuietEndCase{"SceneManagerDestroyed",
                                   [](OrvFramework::Fw::SceneManager& manager) {
                                       // The whole object that owns the manager goes, not just the
                                       // component.
                                       engine::Destroy(&manager.Owner());
                                   }},
                      QuietEndCase{"SceneRemovedBeforeItWasShown",
                                   [](OrvFramework::Fw::SceneManager& manager) {
                                       // Nothing awaits this task. The three frames that follow in
                                       // the test give the removal time to run.
                                       manager.RemoveScene("Lit").Forget("test removal");
                                   }}),
    [](const ::testing::TestParamInfo<QuietEndCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
