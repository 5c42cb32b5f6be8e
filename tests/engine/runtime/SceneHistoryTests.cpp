#include "engine/runtime/SceneHistory.h"

#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using engine::SceneSystem;

class SceneHistoryReport : public testsupport::EngineTest {
  protected:
    Json Scenes() const { return runtime_.Report().at("scenes"); }
};

TEST_F(SceneHistoryReport, ListsEveryLoadInOrderWithTheFramesItWasLoadedAndUnloadedIn) {
    Frame();  // frame 1: the test scene is seen
    SceneSystem::CreateScene("Splash");
    Frame();  // 2
    SceneSystem::CreateScene("Game");
    SceneSystem::BeginUnload(*SceneSystem::FindScene("Splash"), nullptr);
    Frame();  // 3: the unload takes effect at its end
    SceneSystem::UnloadScene(*SceneSystem::FindScene("Game"));
    SceneSystem::CreateScene("Game");
    Frame();  // 4: a reload under the same name is a load of its own

    const Json expected = Json::parse(R"([
        {"name": "Test", "loadedFrame": 1, "unloadedFrame": null},
        {"name": "Splash", "loadedFrame": 2, "unloadedFrame": 3},
        {"name": "Game", "loadedFrame": 3, "unloadedFrame": 4},
        {"name": "Game", "loadedFrame": 4, "unloadedFrame": null}])");
    EXPECT_EQ(Scenes(), expected) << Scenes().dump();
}

}  // namespace
