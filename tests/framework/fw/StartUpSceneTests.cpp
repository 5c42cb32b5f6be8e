/*
 * Checks how the startup scene gets requested: by the end of a splash video's pass, and by the end
 * of the logo scene, which it then replaces. Time moves in updates of 1/32 s, so the moment of
 * each hand-over can be counted in updates. The splash test holds scene loads back to look at
 * requests while one is under way; the logo test lets them run through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineRegistration.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "framework/fw/CorporateIdentityController.h"
#include "framework/fw/SceneFlowTestSupport.h"
#include "framework/fw/SplashLogoScene.h"
#include "framework/fw/StartUpSceneRegistration.h"
#include "framework/pemble/CIPlayer.h"
#include "support/FakeVideoDecoder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Exact in binary: a pass of the fake two-frame clip of 1/8 s takes four updates.
constexpr float kStep = 1.0f / 32.0f;
constexpr int kUpdatesPerPass = 4;

class StartUpScenes : public scene_flow_test::BootedContextTest {
  protected:
    // Scene files name their components, so the types have to be registered before the logo scene
    // is loaded.
    StartUpScenes() {
        engine::RegisterEngineComponents();
        OrvFramework::Fw::RegisterStartUpSceneComponents();
        engine::AudioSystem::Instance().StartDevice({});
    }

    // A looping splash in the test scene, as a scene load creates it.
    void StartLoopingSplash() {
        // The decoder is installed before the player gets its clip, so that the fake supplies the
        // frames. The object stays inactive until the player and the splash component are joined.
        engine::VideoDecoder::Install(std::make_shared<testsupport::FakeVideoDecoder>(
            testsupport::FakeVideoDecoder::Script{2, 1.0 / 16.0, 1, false}));
        engine::SceneObject& object = Create("Splash");
        object.SetActive(false);
        auto& player = object.AddComponent<engine::VideoPlayer>();
        player.SetClip(engine::VideoClip::FromFile("two-frames.webm"));
        player.SetLoop(true);
        player.AddClipEndListener([this](engine::VideoPlayer&) { ++passes_; });
        object.AddComponent<OrvFramework::Fw::SplashLogoScene>().SetVideoPlayer(&player);
        object.SetActive(true);
    }

    static bool StartupLoaded() { return engine::SceneSystem::IsLoaded("Startup"); }

    int passes_ = 0;
};

TEST_F(StartUpScenes, EachPassOfALoopingSplashAsksForTheStartupSceneQuietly) {
    BootWithDummyCamera();
    // Loads stay pending until CompleteAll, which leaves room for a second pass to end while the
    // first request is still open.
    scene_flow_test::HeldLoads loads;
    SceneFlow()->SetSceneLoader(loads.Loader());
    StartLoopingSplash();
    engine::LogCapture capture;

    Frames(kUpdatesPerPass, kStep);
    ASSERT_EQ(passes_, 1);
    EXPECT_EQ(loads.Count(), 1u) << "the first pass asks for the startup scene";
    Frames(kUpdatesPerPass, kStep);
    ASSERT_EQ(passes_, 2);
    EXPECT_EQ(loads.Count(), 1u) << "a second request while the first loads starts nothing";
    EXPECT_EQ(capture.ErrorCount(), 0);

    loads.CompleteAll();
    Frames(2, kStep);
    ASSERT_TRUE(StartupLoaded());
    EXPECT_THAT(SceneFlow()->TrackedSceneNames(), ElementsAre("Startup"));
    // With the startup scene gone, the next pass that ends can start a load again.
    engine::Task<bool> removal = SceneFlow()->RemoveScene("Startup");
    Frames(kUpdatesPerPass * 2, kStep);
    ASSERT_TRUE(removal.IsCompleted() && removal.Result());
    // Two updates ran after CompleteAll and eight more here. Ten updates at four per pass add two
    // passes to the earlier two.
    EXPECT_GE(passes_, 4);
    // The new load is held like the first, so a further pass during it adds no third.
    EXPECT_EQ(loads.Count(), 2u) << "the splash, still loaded, asks again at a later pass";
    EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST_F(StartUpScenes, TheLogoHandsItsEndToTheStartupSceneWhichReplacesIt) {
    BootWithDummyCamera();
    engine::LogCapture capture;
    engine::Task<bool> load = SceneFlow()->LoadScene("Logo");
    ASSERT_TRUE(load.IsCompleted() && load.Result());
    const Pemble::CorporateIdentity::CIPlayer* player = nullptr;
    // Takes the first root object that has a CIPlayer, so the test does not depend on the order of
    // the roots in the scene file.
    for (const engine::SceneObject* root : engine::SceneSystem::FindScene("Logo")->RootObjects()) {
        if (player == nullptr) {
            player = root->GetComponent<Pemble::CorporateIdentity::CIPlayer>();
        }
    }
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->Owner().GetComponent<engine::AudioSource>()->Volume(), 1.0f)
        << "no audio manager here: full volume";
    // The missing audio manager accounts for this one error. The same count at the end shows that
    // the change of scene adds none.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr("AudioManagerBase"));

    // sceneEndTime 1 in the file: the end is 1.0199999 s, the 33rd update of 1/32 s.
    Frames(32, kStep);
    // 32 updates make exactly 1.0 s, just short of the end; the 33rd brings the time to 1.03125 s
    // and passes it.
    EXPECT_FALSE(StartupLoaded());
    Frames(1, kStep);
    EXPECT_TRUE(StartupLoaded());
    // The logo is unloaded after the startup scene has loaded, so it gets two more updates to go.
    Frames(2, kStep);
    EXPECT_FALSE(engine::SceneSystem::IsLoaded("Logo")) << "the scene flow unloads the logo";
    EXPECT_THAT(SceneFlow()->TrackedSceneNames(), ElementsAre("Startup"));
    EXPECT_EQ(capture.ErrorCount(), 1);
}

}  // namespace
