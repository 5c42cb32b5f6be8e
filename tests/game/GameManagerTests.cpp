/*
 * Checks how GameManager picks and builds a stage when the play scene comes up. Each test sets up
 * a stored stage number or a set of managers, publishes the context with Boot, adds a GameManager
 * built from JSON, runs frames, and then reads the stage roots or the captured error lines. The
 * order of these steps matters, and some tests change it on purpose, for example by booting late
 * or by switching the active scene before the first frame.
 */
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/GameManager.h"
#include "tests/game/StageManagerTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StageLoad : public stagetest::StageTest {
  protected:
    // A play-scene object with a GameManager listing the first `count` fixture stages.
    engine::SceneObject& AddGameManager(std::size_t count) {
        engine::Json prefabs = engine::Json::array();
        // Takes the first entries of kStageGuids, so count must not exceed the length of that
        // array. A count of 0 gives an empty list, which one of the failure cases uses.
        for (std::size_t i = 0; i < count; ++i) {
            prefabs.push_back({{"template", stagetest::kStageGuids[i]}});
        }
        // Building from a document fills the _stagePrefabs field the way a scene file does. In the
        // nested braces a list of key and value pairs becomes a JSON object, and the extra pair of
        // braces around it makes a list with one entry.
        const engine::Json document{
            {"objects",
             {{{"id", 1},
               {"name", "GameManager"},
               {"components", {{{"type", "GameManager"}, {"_stagePrefabs", prefabs}}}}}}}};
        engine::BuiltObjects built = engine::BuildObjects(document, "game-manager.json");
        EXPECT_TRUE(built.Ok()) << built.error;
        return *engine::PlaceBuiltObjects(std::move(built), *scene_).at(0);
    }

    // Names of the stage instances among the roots of the test scene.
    std::vector<std::string> BuiltStages() const {
        // Looks at the roots of scene_ alone, so a stage built in another scene does not show up.
        // The rfind call with position 0 tests for the prefix "Stage", and roots already being
        // destroyed are left out.
        std::vector<std::string> names;
        for (const engine::SceneObject* root : scene_->RootObjects()) {
            if (root->Name().rfind("Stage", 0) == 0 && !root->IsDestroying()) {
                names.push_back(root->Name());
            }
        }
        return names;
    }
};

struct StageCase {
    int stored;
    std::size_t templates;
    const char* built;
};

// GoogleTest finds this overload through the namespace of StageCase and uses it to describe the
// parameter in its output; without it the raw bytes would be printed.
void PrintTo(const StageCase& c, std::ostream* out) {
    *out << "stage " << c.stored << " of " << c.templates << " templates";
}

class StageIndexByStoredNumber : public StageLoad,
                                 public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageIndexByStoredNumber, BuildsTheTemplateOfTheNumberModuloTheCount) {
    StoreStageNumber(GetParam().stored);
    Boot();
    AddGameManager(GetParam().templates);
    Frame();
    EXPECT_THAT(BuiltStages(), ElementsAre(GetParam().built));
}

// The index is the remainder of the number by the count, never negative: 7 of 3 gives 1. In C++
// the remainder takes the sign of the dividend, so -1 % 3 is -1 and needs 3 added to reach 2, and
// INT_MIN % 3 is -2, which becomes 1.
INSTANTIATE_TEST_SUITE_P(Stages, StageIndexByStoredNumber,
                         ::testing::Values(StageCase{0, 3, "Stage0"}, StageCase{1, 3, "Stage1"},
                                           StageCase{2, 3, "Stage2"}, StageCase{3, 3, "Stage0"},
                                           StageCase{4, 3, "Stage1"}, StageCase{7, 3, "Stage1"},
                                           StageCase{0, 1, "Stage0"}, StageCase{5, 1, "Stage0"},
                                           // A damaged store must still pick a real template.
                                           StageCase{-1, 3, "Stage2"},
                                           StageCase{INT_MIN, 3, "Stage1"}));

TEST_F(StageLoad, TheStageIsARootOfTheActiveSceneAtItsTemplatePlacement) {
    StoreStageNumber(1);
    Boot();
    engine::Scene& other = engine::SceneSystem::CreateScene("Other");
    AddGameManager(3);
    // The switch comes after the GameManager was placed in the test scene and before its first
    // frame, so the stage shows which scene counts: the one active when it is built, not the
    // manager's own.
    engine::SceneSystem::SetActiveScene(other);
    Frame();

    const auto roots = other.RootObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Stage1");
    const engine::Vector3 position = roots[0]->GetTransform().Position();
    EXPECT_EQ(position, engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_NEAR(roots[0]->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(StageLoad, WaitsForAContextPublishedLater) {
    StoreStageNumber(2);
    AddGameManager(3);
    // With no context published, several frames pass and nothing may be built.
    Frames(3);
    EXPECT_THAT(BuiltStages(), IsEmpty());

    Boot();
    EXPECT_THAT(BuiltStages(), IsEmpty()) << "the wait looks once per frame";
    Frame();
    EXPECT_THAT(BuiltStages(), ElementsAre("Stage2"));
}

TEST_F(StageLoad, BuildsOneStagePerLoad) {
    Boot();
    AddGameManager(3);
    // More frames than the one the build takes, so a load that repeated itself would leave a
    // second stage in the list.
    Frames(5);
    EXPECT_THAT(BuiltStages(), ElementsAre("Stage0"));
}

TEST_F(StageLoad, AReloadAfterAFinishedStageBuildsTheNextTemplate) {
    Boot();
    engine::SceneObject& first = AddGameManager(3);
    Frame();
    ASSERT_THAT(BuiltStages(), ElementsAre("Stage0"));

    ASSERT_NE(Stages(), nullptr);
    // Advances the stored stage from 0 to 1, as the expected "Stage1" at the end shows. The old
    // stage and its manager are then destroyed to stand in for a scene reload.
    Stages()->SetNextStageId();
    for (engine::SceneObject* root : scene_->RootObjects()) {
        if (root->Name() == "Stage0") {
            engine::Destroy(root);
        }
    }
    engine::Destroy(&first);
    // This frame lets the destruction take effect before the second GameManager is added.
    Frame();
    AddGameManager(3);
    Frame();
    EXPECT_THAT(BuiltStages(), ElementsAre("Stage1"));
}

struct FailureCase {
    const char* name;
    std::size_t templates;
    bool withStageManager;
    const char* named;  // what the error line must name
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class StageLoadFailure : public StageLoad, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StageLoadFailure, EndsTheTaskWithOneErrorLineAndBuildsNothing) {
    if (!GetParam().withStageManager) {
        // Has to come before Boot, so that the context is published without a StageManager.
        UseManagers({});
    }
    Boot();
    // Started after Boot, so the count below covers just what the load itself writes.
    engine::LogCapture capture;
    AddGameManager(GetParam().templates);
    Frames(3);

    EXPECT_THAT(BuiltStages(), IsEmpty());
    // Three frames have run, so exactly one error also shows that the failed load is not tried
    // again in each frame.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr("GameManager.LoadStageAsync"));
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr(GetParam().named));
}

// The last argument names each case after its name field, so those names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Failures, StageLoadFailure,
                         ::testing::Values(FailureCase{"EmptyTemplateList", 0, true,
                                                       "_stagePrefabs"},
                                           FailureCase{"NoStageManager", 3, false, "StageManager"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
