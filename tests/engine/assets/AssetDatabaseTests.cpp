/*
 * Loads scenes, templates and resources from a fixtures folder through AssetDatabase and checks
 * what each operation leaves behind. The fixture registers its component type and sets the root
 * first; the tests then start an operation and block on it with WaitForCompletion, await it in a
 * coroutine, or step a frame and look at it again. A failed scene load or instantiation surfaces
 * as an AssetError when it is waited for, while a missing resource is just an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateRef.h"
#include "engine/async/Task.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetDatabase;
using engine::Scene;
using engine::SceneSystem;

class Spawner : public engine::Behaviour {
    ORV_COMPONENT(Spawner)

  public:
    engine::TemplateRef prefab;
    void Fields(engine::FieldVisitor& v) override { v("prefab", prefab); }
};

class AssetDatabaseTest : public testsupport::EngineTest {
  protected:
    // Registration comes before any load, so that a scene file naming Spawner can be turned into a
    // component. GoogleTest builds the fixture anew for each test, so the static root is set again
    // each time.
    AssetDatabaseTest() {
        engine::ComponentRegistry::Register<Spawner>();
        AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) + "/engine/assets/fixtures");
    }
};

// Takes the name by value: a coroutine keeps its parameters in its frame, where a reference could
// outlive the caller's string.
engine::Task<Scene*> LoadThenReport(std::string name) {
    co_return co_await AssetDatabase::LoadSceneAsync(name);
}

TEST_F(AssetDatabaseTest, ScenesLoadAdditivelyAndTemplatesResolveByGuid) {
    Scene* main = AssetDatabase::LoadSceneAsync("Main").WaitForCompletion();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(SceneSystem::IsLoaded("Test")) << "loading is additive";
    EXPECT_EQ(SceneSystem::ActiveScene(), scene_) << "a load does not change the active scene";

    auto* spawner = main->RootObjects().front()->GetComponent<Spawner>();
    auto crate = spawner->prefab.Get();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name, "Crate");
    EXPECT_EQ(crate, AssetDatabase::FindTemplate("tmpl-crate")) << "parsed once, shared";

    // No frame is stepped between this call and the check below, so the load has to finish without
    // the frame loop's help.
    engine::Task<Scene*> awaited = LoadThenReport("Main");
    ASSERT_TRUE(awaited.IsCompleted()) << "a finished operation continues inline";
    EXPECT_NE(awaited.Result(), main) << "a second load is a second copy";
}

TEST_F(AssetDatabaseTest, FailuresEndTheOperationWithAnError) {
    engine::LogCapture capture;
    auto unknown = AssetDatabase::LoadSceneAsync("Nowhere");
    EXPECT_THROW(unknown.WaitForCompletion(), engine::AssetError);
    auto broken = AssetDatabase::LoadSceneAsync("Broken");
    // Caught by hand instead of with EXPECT_THROW because the message matters: it must name both
    // the file and the field at fault.
    try {
        broken.WaitForCompletion();
        FAIL() << "a broken scene must not load";
    } catch (const engine::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.scene.json"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Spawner.prefab"), std::string::npos);
    }
    EXPECT_EQ(SceneSystem::FindScene("Broken"), nullptr) << "nothing of a broken file loads";
    EXPECT_THROW(AssetDatabase::InstantiateAsync("no-such-guid", nullptr).WaitForCompletion(),
                 engine::AssetError);
}

TEST_F(AssetDatabaseTest, UnloadTakesEffectAtTheEndOfTheFrame) {
    Scene* main = AssetDatabase::LoadSceneAsync("Main").WaitForCompletion();
    // The Ref turns null once the object is destroyed, so it can be asked before and after the
    // frame ends, when a raw pointer would dangle.
    engine::Ref<engine::SceneObject> holder(main->RootObjects().front());
    auto unload = AssetDatabase::UnloadSceneAsync(*main);
    EXPECT_FALSE(SceneSystem::IsLoaded("Main")) << "no longer counts as loaded";
    EXPECT_NE(holder.Get(), nullptr) << "objects live until the end of the frame";
    EXPECT_FALSE(holder->ActiveInHierarchy());
    EXPECT_FALSE(unload.IsDone());
    Frame();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(holder.Get(), nullptr);
}

TEST_F(AssetDatabaseTest, InstantiateUnderAParentAndBlockingWaitOfAnUnload) {
    engine::SceneObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    engine::SceneObject* local =
        AssetDatabase::InstantiateAsync("tmpl-crate", &parent.GetTransform()).WaitForCompletion();
    // The template's position counts as local here: the parent's (5, 0, 0) plus (0, 1, 0) gives
    // (5, 1, 0).
    EXPECT_NEAR(glm::distance(local->GetTransform().Position(), engine::Vector3(5, 1, 0)), 0,
                1e-5f);
    engine::SceneObject* world =
        AssetDatabase::InstantiateAsync("tmpl-crate", &parent.GetTransform(), true)
            .WaitForCompletion();
    // With the third argument true the same (0, 1, 0) is kept as a world position, so the parent's
    // offset of 5 does not show.
    EXPECT_NEAR(glm::distance(world->GetTransform().Position(), engine::Vector3(0, 1, 0)), 0,
                1e-5f);

    Scene* main = AssetDatabase::LoadSceneAsync("Main").WaitForCompletion();
    engine::Ref<Scene> mainRef(main);
    // Blocking on the unload finishes it without a Frame() call, whereas an unload that is merely
    // polled stays pending until the frame ends.
    EXPECT_TRUE(AssetDatabase::UnloadSceneAsync(*main).WaitForCompletion());
    EXPECT_EQ(mainRef.Get(), nullptr);
}

TEST_F(AssetDatabaseTest, ResourcesByPath) {
    const auto settings = AssetDatabase::LoadResource("Settings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ((*settings)["answer"], 42);
    EXPECT_FALSE(AssetDatabase::LoadResource("Missing").has_value());
}

}  // namespace
