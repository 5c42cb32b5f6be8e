/*
 * Checks that the component loads one first content scene once the gate is open: the splash scene
 * if it has a name, else the startup scene, else none. Apart from the case that starts from the
 * scene file, a test sets the settings or manager list, boots the context, adds the component and
 * then steps frames. The fixture records each raise of OnInitialize and lists the loaded content
 * scenes, so the tests can tell what happened at the raise from what happened after the gate.
 * Failures are judged by the captured log lines.
 */
#include "framework/fw/GameSystemScene.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/SceneFlowTestSupport.h"

namespace {

using OrvFramework::Fw::Context;
using OrvFramework::Fw::GameSystemScene;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class GameSystemSceneStart : public scene_flow_test::BootedContextTest {
  protected:
    // On an object of its own in the game-system scene, after the context, as in the scene file.
    engine::SceneObject& AddGameSystemScene() {
        engine::SceneObject& object = Create("GameSystemScene");
        // The object is inactive while the component is added, so that the listener is in place
        // before start-up. The event is raised during SetActive(true) below; on an active object
        // it could be missed.
        object.SetActive(false);
        GameSystemScene& component = object.AddComponent<GameSystemScene>();
        component.OnInitialize().AddListener([this] {
            // One entry is added for each raise, so the size counts the raises and the value tells
            // whether the context existed at that moment.
            raisedWithContext_.push_back(Context::Current() != nullptr);
            contentAtRaise_ = ContentScenes();
        });
        object.SetActive(true);
        return object;
    }

    // Leaves out the scene named "Test", which would otherwise make the list non-empty where a
    // test expects no content. The names keep the order of LoadedScenes(), and the ElementsAre
    // checks depend on it.
    static std::vector<std::string> ContentScenes() {
        std::vector<std::string> names;
        for (const engine::Scene* scene : engine::SceneSystem::LoadedScenes()) {
            if (scene->Name() != "Test") {
                names.push_back(scene->Name());
            }
        }
        return names;
    }

    std::vector<bool> raisedWithContext_;
    // Overwritten at each raise. It is also empty when no raise happened, so it means something
    // only together with a check of raisedWithContext_.
    std::vector<std::string> contentAtRaise_;
};

struct FirstSceneCase {
    const char* name;
    // Unset and blank are different values here, and both have to pass the choice on to
    // startupScene.
    std::optional<std::string> splashScene;
    std::optional<std::string> startupScene;
    // The content scenes expected after five frames; empty when nothing may load.
    std::vector<std::string> loaded;
};

class GameSystemSceneFirstScene : public GameSystemSceneStart,
                                  public ::testing::WithParamInterface<FirstSceneCase> {};

TEST_P(GameSystemSceneFirstScene, LoadsOnlyOnceTheGateIsOpen) {
    const FirstSceneCase& c = GetParam();
    // Both names are in place before the component starts and makes its choice.
    Settings().splashScene = c.splashScene;
    Settings().startupScene = c.startupScene;
    BootWithDummyCamera();
    engine::LogCapture capture;  // the lines of the managers' own start-up are theirs
    AddGameSystemScene();
    ASSERT_FALSE(GateOpen()) << "with enabledLog on the gate opens only after the publication";
    EXPECT_THAT(raisedWithContext_, ElementsAre(true)) << "raised once the context is ready";
    EXPECT_THAT(contentAtRaise_, IsEmpty());

    // Frames are stepped one by one so that the gate is looked at in the very frame in which a
    // scene first shows up. Five frames in one go would show only the end state.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        if (!ContentScenes().empty()) {
            EXPECT_TRUE(GateOpen()) << "loaded in frame " << frame + 1 << " before the gate";
        }
    }
    EXPECT_THAT(ContentScenes(), ElementsAreArray(c.loaded));
    // front() on an empty vector is undefined, and with nothing loaded there is no content scene
    // to be active or tracked.
    if (!c.loaded.empty()) {
        EXPECT_EQ(engine::SceneSystem::ActiveScene()->Name(), c.loaded.front());
        EXPECT_THAT(SceneFlow()->TrackedSceneNames(), ElementsAreArray(c.loaded));
    }
    // Nothing may be logged in the rows without a scene to load either: having none is a valid
    // setting, not an error.
    EXPECT_THAT(capture.Lines(), IsEmpty());
    EXPECT_THAT(raisedWithContext_, ElementsAre(true)) << "raised once only";
}

// A name of only white space counts as unset. In BothBlank the two spaces rule out the splash
// scene and the empty text rules out the startup scene, so nothing loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSystemSceneFirstScene,
    ::testing::Values(FirstSceneCase{"SplashFirst", "Splash", "Startup", {"Splash"}},
                      FirstSceneCase{"EmptySplashGivesStartup", "", "Startup", {"Startup"}},
                      FirstSceneCase{"WhiteSpaceSplashGivesStartup", " \t", "Startup", {"Startup"}},
                      FirstSceneCase{
                          "UnsetSplashGivesStartup", std::nullopt, "Startup", {"Startup"}},
                      FirstSceneCase{"BothUnset", std::nullopt, std::nullopt, {}},
                      FirstSceneCase{"BothBlank", "  ", "", {}}),
    [](const ::testing::TestParamInfo<FirstSceneCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(GameSystemSceneStart, GateAlreadyOpenLoadsAtTheFirstCheck) {
    // This has to come before the boot, because the gate opens while the boot makes the managers.
    Settings().enabledLog = false;
    BootWithDummyCamera();
    ASSERT_TRUE(GateOpen()) << "with enabledLog off the gate opens while the managers are made";
    AddGameSystemScene();
    EXPECT_THAT(ContentScenes(), IsEmpty()) << "the first check is in the next frame";
    Frame();
    EXPECT_THAT(ContentScenes(), ElementsAre("Splash"));
}

TEST_F(GameSystemSceneStart, FromTheSceneFileTheCameraListedAfterTheContextIsTheDummyCamera) {
    // The scene file itself is loaded instead of the fixture's set-up, so the order of the objects
    // in the file is what is tested: the flow must find a camera that is listed after the context.
    ASSERT_NE(engine::AssetDatabase::LoadSceneNow("GameSystem"), nullptr);
    const auto* flow = SceneFlow();
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(flow->DummyCamera(), nullptr);
    engine::SceneObject& dummy = flow->DummyCamera()->Owner();
    EXPECT_EQ(dummy.Name(), "DummyCamera");
    EXPECT_TRUE(dummy.ActiveSelf());

    Frames(3);
    ASSERT_NE(engine::SceneSystem::FindScene("Splash"), nullptr);
    EXPECT_EQ(engine::SceneSystem::ActiveScene()->Name(), "Splash");
    EXPECT_FALSE(dummy.ActiveSelf()) << "hidden once a content scene is tracked";
}

TEST_F(GameSystemSceneStart, DestroyedWhileWaitingForTheGateLoadsNothingAndSaysNothing) {
    BootWithDummyCamera();
    engine::LogCapture capture;
    engine::SceneObject& object = AddGameSystemScene();
    ASSERT_FALSE(GateOpen());
    // The object goes while the gate is still closed, so the wait has to end with it.
    engine::Lifecycle::DestroyNow(object);
    Frames(5);
    // Without this the empty list below would prove nothing, since a closed gate also keeps scenes
    // from loading.
    ASSERT_TRUE(GateOpen());
    EXPECT_THAT(ContentScenes(), IsEmpty());
    EXPECT_THAT(capture.Lines(), IsEmpty());
}

struct MissingManagerCase {
    const char* name;
    std::vector<std::string> managers;
    // The manager that the error line must name, right after "no ".
    const char* missing;
};

class GameSystemSceneMissingManager : public GameSystemSceneStart,
                                      public ::testing::WithParamInterface<MissingManagerCase> {};

TEST_P(GameSystemSceneMissingManager, WritesOneErrorLineNamingItAndLoadsNothing) {
    const MissingManagerCase& c = GetParam();
    UseManagers(c.managers);
    BootWithDummyCamera();
    // The capture starts after the boot, so only lines written from the component's start onwards
    // are counted.
    engine::LogCapture capture;
    AddGameSystemScene();
    Frames(5);
    EXPECT_THAT(ContentScenes(), IsEmpty());
    const auto errors = capture.Errors();
    // Five frames have run, so the error is written once and not at every check.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].text, HasSubstr(std::string("no ") + c.missing));
    EXPECT_EQ(errors[0].context, "GameSystemScene");
}

INSTANTIATE_TEST_SUITE_P(Cases, GameSystemSceneMissingManager,
                         ::testing::Values(MissingManagerCase{"NoMediationManager",
                                                              {scene_flow_test::kSceneManagerGuid},
                                                              "MediationManager"},
                                           MissingManagerCase{
                                               "NoSceneManager",
                                               {scene_flow_test::kMediationManagerGuid},
                                               "SceneManager"}),
                         [](const ::testing::TestParamInfo<MissingManagerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
