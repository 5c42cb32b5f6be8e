/*
 * Checks when an AutoInactive object may stay on, which depends on the active scene. The
 * parameterised cases load the fixture scene "Beside", make it active or not, and look at one of
 * its objects after three frames. The last test instead adds the component to an object of the
 * test's own scene and moves the active scene away and back. Both rely on the fixture's
 * constructor, which registers the components and sets the asset root before a scene is loaded.
 */
#include "framework/fw/AutoInactive.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using OrvFramework::Fw::AutoInactive;

// "Beside" holds "Kept" (AutoInactive) and "Dropped" (AutoInactive with _destroy); the test
// scene "Test" stands for the game-system scene.
class AutoInactiveCheck : public testsupport::EngineTest {
  protected:
    AutoInactiveCheck() {
        OrvFramework::Fw::RegisterSceneFlowComponents();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/framework/fw/fixtures/scenes");
    }

    // Looks at root objects only and gives null when none has the name, so callers must check the
    // result.
    static engine::SceneObject* Find(engine::Scene& scene, const std::string& name) {
        for (engine::SceneObject* root : scene.RootObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }
};

struct Case {
    const char* name;
    bool itsSceneActive;
    const char* object;
    // Not read when exists is false, as there is then no object left to ask.
    bool staysOn;
    bool exists;
};

class AutoInactiveCases : public AutoInactiveCheck, public ::testing::WithParamInterface<Case> {};

TEST_P(AutoInactiveCases, ActsAtThePhysicsStepsOfItsObject) {
    const Case& c = GetParam();
    engine::Scene* beside = engine::AssetDatabase::LoadSceneNow("Beside");
    ASSERT_NE(beside, nullptr);
    if (c.itsSceneActive) {
        engine::SceneSystem::SetActiveScene(*beside);
    }
    // A Ref reads as null once its object is destroyed, so the check after the frames can tell
    // destroyed from switched off.
    const engine::Ref<engine::SceneObject> object(Find(*beside, c.object));
    ASSERT_NE(object.Get(), nullptr);
    Frames(3);

    ASSERT_EQ(object.Get() != nullptr, c.exists);
    if (c.exists) {
        EXPECT_EQ(object->ActiveSelf(), c.staysOn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoInactiveCases,
    ::testing::Values(Case{"InTheActiveSceneStaysOn", true, "Kept", true, true},
                      Case{"InTheActiveSceneWithDestroyStays", true, "Dropped", true, true},
                      Case{"BesideTheActiveSceneIsSwitchedOff", false, "Kept", false, true},
                      Case{"BesideTheActiveSceneWithDestroyIsDestroyed", false, "Dropped", false,
                           false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(AutoInactiveCheck, InTheGameSystemSceneGoesOffAtTheFirstStepAfterAnotherSceneIsActive) {
    engine::SceneObject& overlay = Create("Overlay");
    overlay.AddComponent<AutoInactive>();
    // The object's own scene is still the active one here, so three frames must leave it on.
    Frames(3);
    ASSERT_TRUE(overlay.ActiveSelf());

    engine::SceneSystem::SetActiveScene(*engine::AssetDatabase::LoadSceneNow("Splash"));
    Frame();
    EXPECT_FALSE(overlay.ActiveSelf());

    engine::SceneSystem::SetActiveScene(*scene_);
    Frames(3);
    EXPECT_FALSE(overlay.ActiveSelf()) << "nothing switches it on again";
}

}  // namespace
