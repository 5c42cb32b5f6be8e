/*
 * Checks that lookups by tag go through the loaded scenes in load order and pass over objects that
 * are inactive, below an inactive parent or being destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::SceneObject;

class FindByTag : public testsupport::EngineTest {
  protected:
    SceneObject& Tagged(engine::Scene& scene, const char* name, const char* tag) {
        SceneObject& object = scene.CreateObject(name);
        object.SetTag(tag);
        return object;
    }
};

TEST_F(FindByTag, ActiveObjectsOfEveryLoadedSceneInLoadOrder) {
    // Loaded after the test's own scene, so its objects come last in the results.
    engine::Scene& overlay = engine::SceneSystem::CreateScene("Overlay");
    SceneObject& hiddenFirst = Tagged(*scene_, "HiddenFirst", "Marker");
    SceneObject& underHidden = Tagged(*scene_, "UnderHidden", "Marker");
    // This object stays active itself and drops out through its parent alone.
    underHidden.GetTransform().SetParent(&hiddenFirst.GetTransform(), false);
    hiddenFirst.SetActive(false);
    SceneObject& inTest = Tagged(*scene_, "InTest", "Marker");
    SceneObject& leaving = Tagged(*scene_, "Leaving", "Marker");
    SceneObject& inOverlay = Tagged(overlay, "InOverlay", "Marker");
    Tagged(overlay, "Other", "Untagged");

    EXPECT_EQ(SceneObject::FindWithTag("Marker"), &inTest)
        << "inactive ones and those below them are passed over";
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Marker"),
              (std::vector<SceneObject*>{&inTest, &leaving, &inOverlay}));

    // No frame runs after these calls, so the lookup has to skip both objects from the moment
    // Destroy is called, which leaves the overlay's object as the first match.
    engine::Destroy(&leaving);
    engine::Destroy(&inTest);
    EXPECT_EQ(SceneObject::FindWithTag("Marker"), &inOverlay) << "being destroyed counts not";
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Nothing"), std::vector<SceneObject*>{});
    EXPECT_EQ(SceneObject::FindWithTag("Nothing"), nullptr);
}

}  // namespace
