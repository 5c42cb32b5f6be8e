/*
 * Runs SceneManager against the fixture scenes and checks what it loads, unloads, tracks and makes
 * active, and when it shows the dummy camera. The SceneFlow fixture builds the manager and the
 * camera; Begin starts an operation as a task and Finish runs frames until that task ends. Probes
 * inside the scenes write their life-cycle events to a shared journal, which makes the order of
 * loading, activation and unloading visible. Tables cover normal results, asset failures and
 * cancellation by destroying the manager, and the last tests cover the choice of camera and
 * waitActive.
 */
#include "framework/fw/SceneManager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "framework/fw/Context.h"
#include "framework/fw/Errors.h"
#include "framework/fw/SceneFlowTestSupport.h"
#include "support/EngineTest.h"
#include "support/UnstartedContext.h"

namespace {

using scene_flow_test::HeldLoads;

using OrvFramework::Fw::Context;
using OrvFramework::Fw::NullReferenceError;
using OrvFramework::Fw::SceneManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What the scenes' content went through, in order: "+A" enabled, "-A@X" disabled while X was
// the active scene, "xA" destroyed; "*" marks a moment at which the dummy camera was shown.
std::vector<std::string> g_journal;
// Global because the probes are created with the scenes and have no other way to reach the
// fixture's camera object.
engine::Ref<engine::SceneObject> g_dummy;

// The mark needs the object to exist and to be active together with its parents; a destroyed
// camera object gives no mark.
std::string DummyMark() {
    const engine::SceneObject* dummy = g_dummy.Get();
    return dummy != nullptr && dummy->ActiveInHierarchy() ? "*" : "";
}

// Sits in each content scene of the fixture folder.
class SceneProbe final : public engine::Behaviour {
    ORV_COMPONENT(SceneProbe)

  protected:
    void OnEnable() override { g_journal.push_back("+" + SceneName() + DummyMark()); }
    void OnDisable() override {
        // Read at the moment of disabling, so the entry shows whether another scene had already
        // become active: "-A@B" means B was active before A went.
        const engine::Scene* active = engine::SceneSystem::ActiveScene();
        g_journal.push_back("-" + SceneName() + "@" + (active ? active->Name() : "none") +
                            DummyMark());
    }
    void OnDestroy() override { g_journal.push_back("x" + SceneName() + DummyMark()); }

  private:
    // Also called from OnDestroy, so the owner must still know its scene at that point.
    std::string SceneName() const { return Owner().GetScene()->Name(); }
};

// The two Outside operations go past the manager, to set up scenes that it does not know of or
// that vanish behind its back.
enum class Op { Load, Add, AddActive, Remove, Reload, ReloadAdd, LoadOutside, UnloadOutside };

struct Step {
    Op op;
    std::string scene;
};

// The game-system scene is the test scene "Test": it holds the dummy camera and the manager.
class SceneFlow : public testsupport::EngineTest {
  protected:
    SceneFlow() {
        engine::RegisterRenderComponents();
        // The probe type and the asset root must be in place before the first scene is loaded,
        // since the fixture scenes contain the probe.
        engine::ComponentRegistry::Register<SceneProbe>();
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/framework/fw/fixtures/scenes");
        // The journal outlives a single test, so entries of the previous one have to go.
        g_journal.clear();
        // Must exist and be active before Initialize runs below, because that is when the manager
        // picks its dummy camera.
        dummy_ = &Create("DummyCamera");
        dummy_->AddComponent<engine::Camera>();
        g_dummy = dummy_;
        // Initialize does not use the context.
        context_ = &testsupport::AddUnstartedContext(*scene_, "ContextHolder");
        managerObject_ = &Create("SceneManager");
        manager_ = &managerObject_->AddComponent<SceneManager>();
        manager_->Initialize(*context_);
    }

    // Starts the operation without running a frame, so a test can look at it or cancel it while it
    // is still under way.
    engine::Task<bool> Begin(const Step& step) {
        switch (step.op) {
            case Op::Load:
                return manager_->LoadScene(step.scene);
            case Op::Add:
                return manager_->AddScene(step.scene);
            case Op::AddActive:
                return manager_->AddScene(step.scene, true);
            case Op::Remove:
                return manager_->RemoveScene(step.scene);
            case Op::Reload:
                return manager_->ReloadScene(step.scene);
            case Op::ReloadAdd:
                return manager_->ReloadAddScene(step.scene);
            case Op::LoadOutside:
                engine::AssetDatabase::LoadSceneNow(step.scene);
                return engine::Task<bool>::FromResult(true);
            case Op::UnloadOutside:
                // The scene has to be loaded at this point, since the result of FindScene is
                // dereferenced unchecked. The task handed back is already complete, so Finish runs
                // no frame for it.
                engine::SceneSystem::UnloadScene(*engine::SceneSystem::FindScene(step.scene));
                return engine::Task<bool>::FromResult(true);
        }
        return engine::Task<bool>::FromResult(false);
    }

    // Runs frames until the task ends (at most ten), then gives its result or throws its error.
    bool Finish(engine::Task<bool> task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            Frame();
        }
        if (!task.IsCompleted()) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded and false is returned.
            ADD_FAILURE() << "the operation did not end within ten frames";
            return false;
        }
        return task.Result();
    }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // Setup steps have to succeed with true; a refused one ends Run here with a fatal
            // failure.
            ASSERT_TRUE(Finish(Begin(step)));
        }
    }

    static std::string ActiveSceneName() {
        const engine::Scene* active = engine::SceneSystem::ActiveScene();
        return active != nullptr ? active->Name() : "none";
    }

    engine::SceneObject* dummy_ = nullptr;
    Context* context_ = nullptr;
    engine::SceneObject* managerObject_ = nullptr;
    SceneManager* manager_ = nullptr;
};

struct FlowCase {
    const char* name;
    std::vector<Step> setup;
    Step step;
    bool result;
    // Compared entry by entry, so the order counts as well as the content.
    std::vector<std::string> journal;  // during the step
    std::vector<std::string> tracked;
    std::string active;
    // The camera object's own active flag once the step has ended; the "*" marks in the journal
    // tell what was shown during it.
    bool dummyShown;
};

class SceneFlowOperations : public SceneFlow, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(SceneFlowOperations, TrackAndUnloadOnlyTheirOwnScenes) {
    const FlowCase& c = GetParam();
    Run(c.setup);
    // Drops what the setup wrote, so the journal holds the events of the tested step alone.
    g_journal.clear();

    EXPECT_EQ(Finish(Begin(c.step)), c.result);
    EXPECT_THAT(g_journal, ElementsAreArray(c.journal));
    EXPECT_THAT(manager_->TrackedSceneNames(), ElementsAreArray(c.tracked));
    EXPECT_EQ(ActiveSceneName(), c.active);
    EXPECT_EQ(dummy_->ActiveSelf(), c.dummyShown);
}

// The journals carry the ordering rules. In "+B", "-A@B", "xA" the new scene is enabled and active
// before the old one is disabled, and no "*" appears because the camera stays hidden. A first load
// gives "+A*" with dummyShown false: the camera is hidden after the scene is up, not before.
// Removing the last scene gives "-A@Test*": the camera is shown and Test is active before the
// unload. Removing a name that is not tracked gives true and does nothing, while a blank name
// gives false.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFlowOperations,
    ::testing::Values(
        FlowCase{"LoadIntoEmptyTable", {}, {Op::Load, "A"}, true, {"+A*"}, {"A"}, "A", false},
        FlowCase{"LoadAddsTheNewSceneActiveBeforeTheOldGoes",
                 {{Op::Load, "A"}},
                 {Op::Load, "B"},
                 true,
                 {"+B", "-A@B", "xA"},
                 {"B"},
                 "B",
                 false},
        FlowCase{"LoadOfTheTrackedName",
                 {{Op::Load, "A"}},
                 {Op::Load, "A"},
                 false,
                 {},
                 {"A"},
                 "A",
                 false},
        FlowCase{"LoadOfEmptyName", {}, {Op::Load, ""}, false, {}, {}, "Test", true},
        FlowCase{"LoadOfWhiteSpaceName",
                 {{Op::Load, "A"}},
                 {Op::Load, " \t\n"},
                 false,
                 {},
                 {"A"},
                 "A",
                 false},
        FlowCase{"LoadRemovesTheOthersOneAfterAnotherOldestFirst",
                 {{Op::Load, "C"}, {Op::Add, "A"}},
                 {Op::Load, "D"},
                 true,
                 {"+D", "-C@D", "xC", "-A@D", "xA"},
                 {"D"},
                 "D",
                 false},
        FlowCase{"AddBesideKeepsTheActiveSceneAndTheCamera",
                 {{Op::Load, "A"}},
                 {Op::Add, "C"},
                 true,
                 {"+C"},
                 {"A", "C"},
                 "A",
                 false},
        FlowCase{"AddIntoEmptyTableLeavesTheCameraShown",
                 {},
                 {Op::Add, "C"},
                 true,
                 {"+C*"},
                 {"C"},
                 "Test",
                 true},
        FlowCase{"AddActiveMakesItActiveButLeavesTheCamera",
                 {},
                 {Op::AddActive, "C"},
                 true,
                 {"+C*"},
                 {"C"},
                 "C",
                 true},
        FlowCase{"AddOfASceneLoadedByOtherMeans",
                 {{Op::LoadOutside, "A"}},
                 {Op::Add, "A"},
                 false,
                 {},
                 {},
                 "Test",
                 true},
        FlowCase{"RemoveOfTheGameSystemScene",
                 {{Op::Load, "A"}},
                 {Op::Remove, "Test"},
                 true,
                 {},
                 {"A"},
                 "A",
                 false},
        FlowCase{"RemoveComparesNamesExactly",
                 {{Op::Load, "A"}},
                 {Op::Remove, "a"},
                 true,
                 {},
                 {"A"},
                 "A",
                 false},
        FlowCase{"RemoveOfWhiteSpaceName",
                 {{Op::Load, "A"}},
                 {Op::Remove, "  "},
                 false,
                 {},
                 {"A"},
                 "A",
                 false},
        FlowCase{"RemoveOfTheLastShowsTheCameraBeforeTheUnload",
                 {{Op::Load, "A"}},
                 {Op::Remove, "A"},
                 true,
                 {"-A@Test*", "xA*"},
                 {},
                 "Test",
                 true},
        FlowCase{"RemoveOfOneOfTwoLeavesTheCameraHidden",
                 {{Op::Load, "A"}, {Op::Add, "C"}},
                 {Op::Remove, "C"},
                 true,
                 {"-C@A", "xC"},
                 {"A"},
                 "A",
                 false},
        FlowCase{"ReloadOfTheOnlySceneShowsTheCameraForTheReload",
                 {{Op::Load, "A"}},
                 {Op::Reload, "A"},
                 true,
                 {"-A@Test*", "xA*", "+A*"},
                 {"A"},
                 "A",
                 false},
        FlowCase{"ReloadOfASceneLoadedByOtherMeans",
                 {{Op::LoadOutside, "A"}},
                 {Op::Reload, "A"},
                 false,
                 {},
                 {},
                 "Test",
                 true},
        FlowCase{"ReloadAddNeverHidesTheCamera",
                 {{Op::Load, "A"}},
                 {Op::ReloadAdd, "A"},
                 true,
                 {"-A@Test*", "xA*", "+A*"},
                 {"A"},
                 "Test",
                 true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::vector<Step> setup;
    Step step;
    // Shows how far the operation got before the error: which entries it had already dropped and
    // which it left alone.
    std::vector<std::string> tracked;  // after the failure
};

class SceneFlowAssetFailures : public SceneFlow,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SceneFlowAssetFailures, ReachTheAwaitingCallerAsErrors) {
    const FailureCase& c = GetParam();
    Run(c.setup);
    // Taken after the setup, because the setup itself may have hidden the camera.
    const bool dummyShown = dummy_->ActiveSelf();
    engine::Task<bool> task = Begin(c.step);
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
        Frame();
    }

    // Finish would throw the error out of the test, so the frames are run by hand above and the
    // faulted state is checked before the result is asked for.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), engine::AssetError);
    EXPECT_THAT(manager_->TrackedSceneNames(), ElementsAreArray(c.tracked));
    // A failed load must free its name, or later loads of that scene would be refused as still in
    // flight.
    EXPECT_FALSE(manager_->IsLoading(c.step.scene));
    // A removal is left out because it may show the camera before it unloads, as when the last
    // tracked scene goes.
    if (c.step.op != Op::Remove) {
        EXPECT_EQ(dummy_->ActiveSelf(), dummyShown) << "a failed load touches no camera";
    }
}

// LoadOfAnUnknownSceneRemovesNothing keeps A because the new scene is loaded before the old ones
// are removed. In the last case the unload of C fails, yet C is no longer tracked: its entry goes
// before the unload is tried, so a failure leaves no stale name behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFlowAssetFailures,
    ::testing::Values(
        FailureCase{"AddOfAnUnknownScene", {{Op::Load, "A"}}, {Op::Add, "Missing"}, {"A"}},
        FailureCase{
            "LoadOfAnUnknownSceneRemovesNothing", {{Op::Load, "A"}}, {Op::Load, "Missing"}, {"A"}},
        FailureCase{"ReloadOfAnUnknownScenePassesItsLoadErrorOn", {}, {Op::Reload, "Missing"}, {}},
        FailureCase{"RemoveOfASceneUnloadedByOtherMeansHasDroppedTheEntry",
                    {{Op::Load, "A"}, {Op::Add, "C"}, {Op::UnloadOutside, "C"}},
                    {Op::Remove, "C"},
                    {"A"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Holds every load open until the test completes it.

TEST_F(SceneFlow, ALoadStillInFlightRefusesASecondLoadOfItsName) {
    // The loader keeps a pointer to this object, so no load may be asked for once it is gone.
    HeldLoads loads;
    manager_->SetSceneLoader(loads.Loader());
    engine::Task<bool> first = manager_->LoadScene("A");
    ASSERT_FALSE(first.IsCompleted());
    EXPECT_TRUE(manager_->IsLoading("A"));
    EXPECT_THAT(manager_->TrackedSceneNames(), ElementsAre()) << "tracked only once loaded";

    // A is not tracked yet, so it is the load in flight that refuses both calls. They give false
    // rather than wait for the first load.
    EXPECT_FALSE(Finish(manager_->AddScene("A")));
    EXPECT_FALSE(Finish(manager_->LoadScene("A")));
    EXPECT_EQ(loads.Count(), 1u) << "no second load was asked for";

    // Loads the scene and hands it to the waiting task; tracking, activation and hiding the camera
    // follow from there.
    loads.CompleteAll();
    EXPECT_TRUE(Finish(std::move(first)));
    EXPECT_THAT(manager_->TrackedSceneNames(), ElementsAre("A"));
    EXPECT_FALSE(manager_->IsLoading("A"));
    EXPECT_EQ(ActiveSceneName(), "A");
    EXPECT_FALSE(dummy_->ActiveSelf());
}

struct CancelCase {
    const char* name;
    std::vector<Step> setup;
    Step step;
    // True keeps the step waiting in its load; false lets loads through, so that it waits in an
    // unload instead.
    bool holdLoads;
};

class SceneFlowCancellation : public SceneFlow, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SceneFlowCancellation, DestroyingTheManagerWritesOnePlainLineAndGivesFalse) {
    const CancelCase& c = GetParam();
    Run(c.setup);
    HeldLoads loads;
    // Swapped in after the setup, whose own loads have to finish in the usual way.
    if (c.holdLoads) {
        manager_->SetSceneLoader(loads.Loader());
    }
    // Starts after the setup, so the single line expected below can come from nothing but the
    // cancelled step.
    engine::LogCapture capture;
    engine::Task<bool> task = Begin(c.step);
    ASSERT_FALSE(task.IsCompleted()) << "the operation must be waiting";
    engine::Destroy(managerObject_);

    // Cancellation reaches the caller as a plain false and not as an exception, which Finish would
    // pass on.
    EXPECT_FALSE(Finish(std::move(task)));
    const auto lines = capture.Lines();
    // Fatal, because the checks after it read the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Plain);
    EXPECT_EQ(lines[0].text, engine::OperationCanceled().what());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFlowCancellation,
    ::testing::Values(CancelCase{"HeldLoad", {}, {Op::Add, "A"}, true},
                      CancelCase{"HeldLoadOfLoadScene", {{Op::Load, "C"}}, {Op::Load, "A"}, true},
                      CancelCase{"Unload", {{Op::Load, "A"}}, {Op::Remove, "A"}, false},
                      CancelCase{"RemovalsOfLoadScene",
                                 {{Op::Load, "A"}, {Op::Add, "C"}},
                                 {Op::Load, "B"},
                                 false},
                      CancelCase{"UnloadOfReload", {{Op::Load, "A"}}, {Op::Reload, "A"}, false}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFlow, CancelledLoadSceneStopsItsRemainingRemovals) {
    Run({{Op::Load, "A"}, {Op::Add, "C"}});
    // No frame runs before the manager is destroyed, so B's load and the start of A's unload both
    // happen within this call. Removal goes oldest first: A still goes away, while C was next in
    // turn and stays.
    engine::Task<bool> task = manager_->LoadScene("B");
    engine::Destroy(managerObject_);
    EXPECT_FALSE(Finish(std::move(task)));
    // Gives A's unload time to finish, and a wrongly continued removal of C time to show.
    Frames(3);
    EXPECT_EQ(engine::SceneSystem::FindScene("A"), nullptr) << "its unload was under way";
    EXPECT_NE(engine::SceneSystem::FindScene("C"), nullptr);
}

TEST_F(SceneFlow, InitializeTakesTheFirstCameraOnAnActiveObject) {
    EXPECT_EQ(manager_->DummyCamera(), dummy_->GetComponent<engine::Camera>());

    // Objects that are not active are passed over, so the second camera is taken although the
    // first still exists.
    dummy_->SetActive(false);
    engine::SceneObject& second = Create("Second");
    auto& camera = second.AddComponent<engine::Camera>();
    manager_->Initialize(*context_);
    EXPECT_EQ(manager_->DummyCamera(), &camera);

    second.SetActive(false);
    // With no candidate left, a repeated Initialize must clear the earlier choice and not keep the
    // inactive camera.
    manager_->Initialize(*context_);
    EXPECT_EQ(manager_->DummyCamera(), nullptr);
    EXPECT_TRUE(Finish(manager_->LoadScene("A"))) << "no dummy camera is no error";
}

TEST_F(SceneFlow, WaitActiveCompletesAtTheFirstCheckWhenTheSceneIsActive) {
    engine::SceneObject& self = Create("Self");
    // Self lives in the test scene, which is active already, and still the wait needs one frame
    // before it completes.
    engine::Task<> wait = manager_->waitActive(self);
    EXPECT_FALSE(wait.IsCompleted()) << "checked in the update phase, from the next frame";
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
}

TEST_F(SceneFlow, WaitActiveComparesSceneNamesNotScenes) {
    engine::Scene& first = engine::SceneSystem::CreateScene("Twin");
    engine::Scene& second = engine::SceneSystem::CreateScene("Twin");
    engine::SceneObject& self = first.CreateObject("Self");
    engine::Task<> wait = manager_->waitActive(self);
    Frames(3);
    EXPECT_FALSE(wait.IsCompleted());

    // Self is in the first scene and the second becomes active; the shared name "Twin" is enough
    // to end the wait. Making it active completes nothing by itself, as the check comes with the
    // next frame.
    engine::SceneSystem::SetActiveScene(second);
    EXPECT_FALSE(wait.IsCompleted());
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(SceneFlow, WaitActiveEndsWithAnErrorOnceItsObjectIsDestroyed) {
    engine::Scene& beside = engine::SceneSystem::CreateScene("Beside");
    engine::SceneObject& self = beside.CreateObject("Self");
    engine::Task<> wait = manager_->waitActive(self);
    // Beside is never made active, so the wait could not end in any other way than through the
    // loss of its object.
    engine::Destroy(&self);
    Frames(2);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), NullReferenceError);
}

TEST_F(SceneFlow, WaitActiveIsCancelledWhenTheManagerIsDestroyed) {
    engine::Scene& beside = engine::SceneSystem::CreateScene("Beside");
    engine::Task<> wait = manager_->waitActive(beside.CreateObject("Self"));
    engine::Destroy(managerObject_);
    Frames(2);
    // Unlike the scene operations, which turn cancellation into false, waitActive has no result to
    // give and ends as a cancelled task.
    EXPECT_TRUE(wait.IsCanceled());
}

}  // namespace
