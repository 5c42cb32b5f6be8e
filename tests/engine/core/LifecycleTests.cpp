/*
 * Pins down when the engine calls component hooks and when references to destroyed objects turn
 * null. Recorder components append each hook call to the shared list g_calls, and their callbacks
 * let a test create, disable, destroy or throw from inside a hook. A test sets up objects, often
 * clears the list to drop the creation calls, runs Frame() and compares the list with the exact
 * expected order. The RefLifetime tests look at engine::Ref instead and ignore the list.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;

// Shared by all recorders, so that calls on different objects fall into one sequence.
std::vector<std::string> g_calls;

// Writes every hook call as "<label>.<hook>".
class Recorder : public engine::Behaviour {
    ORV_COMPONENT(Recorder)

  public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    // An empty callback is skipped. A set one runs after its hook has been noted, so any calls it
    // causes are listed behind that hook.
    std::function<void(Recorder&)> onCreate;
    std::function<void(Recorder&)> onFirstFrame;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onLateUpdate;
    std::function<void(Recorder&)> onDestroy;

  protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) {
            onCreate(*this);
        }
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override {
        Note("first");
        if (onFirstFrame) {
            onFirstFrame(*this);
        }
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnLateUpdate() override {
        Note("late");
        if (onLateUpdate) {
            onLateUpdate(*this);
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }

  private:
    void Note(const char* hook) { g_calls.push_back(label_ + "." + hook); }
    std::string label_;
};

class LifecycleOrder : public testsupport::EngineTest {
  protected:
    // The test framework builds a new fixture for each test, so no calls carry over from the test
    // before.
    LifecycleOrder() { g_calls.clear(); }
};

TEST_F(LifecycleOrder, CreationAndEnableRunInsideAddFirstFrameBeforeTheFirstUpdate) {
    SceneObject& object = Create("a");
    object.AddComponent<Recorder>("a");
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable"));
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable", "a.first", "a.update", "a.late"));
}

TEST_F(LifecycleOrder, AllFirstFrameHooksOfAFrameRunBeforeAnyUpdate) {
    Create("a").AddComponent<Recorder>("a");
    Create("b").AddComponent<Recorder>("b");
    // Drops the create and enable calls that AddComponent has already made.
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls,
                ElementsAre("a.first", "b.first", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(LifecycleOrder, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    Recorder& spawner = Create("a").AddComponent<Recorder>("a");
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        // The callback runs in every frame; without the flag the second frame would make another b
        // and its list would not match.
        if (!spawned) {
            spawned = true;
            Create("b").AddComponent<Recorder>("b");
        }
    };
    Frame();
    // b is created and enabled on the spot, between a's update and late update, but gets no frame
    // hooks yet, not even the late update that follows.
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable", "a.first", "a.update", "b.create",
                                     "b.enable", "a.late"));
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("b.first", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(LifecycleOrder, ObjectsCreatedByFirstFrameHooksStartInTheSamePassBeforeAnyUpdate) {
    // A chain: a's first frame makes b, whose first frame makes c.
    Recorder& a = Create("a").AddComponent<Recorder>("a");
    a.onFirstFrame = [this](Recorder&) {
        Recorder& b = Create("b").AddComponent<Recorder>("b");
        // Setting the callback after AddComponent is early enough, because the first-frame hook
        // has not run by then; only create and enable have.
        b.onFirstFrame = [this](Recorder&) { Create("c").AddComponent<Recorder>("c"); };
    };
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("a.first", "b.create", "b.enable", "b.first", "c.create",
                                     "c.enable", "c.first", "a.update", "b.update", "c.update",
                                     "a.late", "b.late", "c.late"));
}

TEST_F(LifecycleOrder, AFirstFrameHookThatAlwaysMakesAnotherSpillsOverInsteadOfHoldingTheFrame) {
    // Every first frame makes one more component with the same hook: without a bound the pass
    // would never end.
    int made = 0;
    // The lambda refers to itself by reference, so each component's copy still reaches this local
    // variable. Frames may therefore run only while the test body is active.
    std::function<void(Recorder&)> spawn = [&](Recorder&) {
        ++made;
        Create("next").AddComponent<Recorder>("next").onFirstFrame = spawn;
    };
    Create("first").AddComponent<Recorder>("first").onFirstFrame = spawn;
    engine::LogCapture log;
    Frame();
    const int madeInOneFrame = made;
    EXPECT_GT(madeInOneFrame, 1) << "the chain starts within the frame";
    // One error is expected for the whole frame, however many components the chain made before it
    // was cut off.
    EXPECT_EQ(log.ErrorCount(), 1);
    Frame();
    EXPECT_GT(made, madeInOneFrame) << "and goes on in the next";
}

TEST_F(LifecycleOrder, ObjectCreatedDuringLateUpdateStartsBeforeTheNextFramesUpdate) {
    Recorder& spawner = Create("a").AddComponent<Recorder>("a");
    // Gets a's first-frame hook out of the way, so the lists below hold only its update and late
    // update.
    Frame();
    bool spawned = false;
    spawner.onLateUpdate = [&](Recorder&) {
        if (!spawned) {
            spawned = true;
            Create("b").AddComponent<Recorder>("b");
        }
    };
    g_calls.clear();
    Frame();
    // b is created too late for this frame; its first-frame hook opens the next one, ahead of a's
    // update.
    EXPECT_THAT(g_calls, ElementsAre("a.update", "a.late", "b.create", "b.enable"));
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("b.first", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(LifecycleOrder, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    SceneObject& parent = Create("p");
    parent.AddComponent<Recorder>("p");
    SceneObject& child = Create("c");
    child.AddComponent<Recorder>("c");
    child.GetTransform().SetParent(&parent.GetTransform());
    // Taken before the destroy, to show at the end that the child went with its parent.
    engine::Ref<SceneObject> childRef(child);
    Frame();
    g_calls.clear();

    // The parent destroys itself in its own update, the first hook of the frame, which leaves the
    // rest of the frame to show that the destroy waits.
    parent.GetComponent<Recorder>()->onUpdate = [&](Recorder&) { engine::Destroy(&parent); };
    Frame();
    // Both objects still get their update and late update. Then the whole tree is disabled, parent
    // first, before any of it is destroyed: p.disable, c.disable, p.destroy, c.destroy.
    EXPECT_THAT(g_calls, ElementsAre("p.update", "c.update", "p.late", "c.late", "p.disable",
                                     "c.disable", "p.destroy", "c.destroy"));
    EXPECT_EQ(childRef.Get(), nullptr);
}

// An unload ends one root's tree at a time, in the scene's order; an object that a destroy hook
// makes a root meanwhile is ended in its turn, with its hooks, not dropped with the scene.
TEST_F(LifecycleOrder, UnloadEndsEachRootTreeInTurnAndTheRootsHooksMakeOnTheWay) {
    engine::Scene& other = engine::SceneSystem::CreateScene("Other");
    SceneObject& a = other.CreateObject("a");
    SceneObject& c = other.CreateObject("c");
    SceneObject& d = other.CreateObject("d");
    a.AddComponent<Recorder>("a");
    c.AddComponent<Recorder>("c");
    d.AddComponent<Recorder>("d");
    d.GetTransform().SetParent(&c.GetTransform());
    // Runs while a is being ended, before c's turn, so d leaves c's tree and becomes a root of a
    // scene already on its way out.
    a.GetComponent<Recorder>()->onDestroy = [&d](Recorder&) {
        d.GetTransform().SetParent(nullptr);
    };
    g_calls.clear();

    engine::SceneSystem::UnloadScene(other);
    // Moved in an unloaded scene, d stops being live at once; it is destroyed in its turn.
    EXPECT_THAT(g_calls, ElementsAre("a.disable", "a.destroy", "d.disable", "c.disable",
                                     "c.destroy", "d.destroy"));
}

TEST_F(LifecycleOrder, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    SceneObject& object = Create("a");
    // Has to come before AddComponent, which on an active object would run create and enable at
    // once.
    object.SetActive(false);
    object.AddComponent<Recorder>("a");
    Frame();
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable"));
    // Deactivating again only disables; the component is not destroyed.
    object.SetActive(false);
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable", "a.disable"));
}

TEST_F(LifecycleOrder, DeactivatingItselfInsideCreationSkipsEnable) {
    SceneObject& object = Create("a");
    // The object starts inactive so that onCreate can be set first. On an active object create
    // would have run inside AddComponent, before there was a callback to call.
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>("a");
    recorder.onCreate = [](Recorder& self) { self.Owner().SetActive(false); };
    object.SetActive(true);
    // No enable was given, so no disable follows either.
    EXPECT_THAT(g_calls, ElementsAre("a.create"));
    EXPECT_FALSE(object.ActiveInHierarchy());
}

TEST_F(LifecycleOrder, DisabledComponentGetsNoFrameHooksButChildOfInactiveParentNothingAtAll) {
    Recorder& disabled = Create("a").AddComponent<Recorder>("a");
    disabled.SetEnabled(false);
    SceneObject& parent = Create("p");
    parent.SetActive(false);
    SceneObject& child = Create("c");
    // The child is attached before it gets its component, so the component is added under an
    // inactive parent.
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>("c");
    // Drops the create, enable and disable calls of a, which was live until it was disabled.
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(LifecycleOrder, UpdatesFollowTheOrderComponentsBecameLiveThroughDisablesInsideThePass) {
    std::vector<Recorder*> recorders;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        recorders.push_back(&Create(label).AddComponent<Recorder>(label));
    }
    // Starts all five, so no first-frame hooks show up in the lists below.
    Frame();
    // a takes b and d out during the pass; c comes back at once, so it updates last, this frame
    // already (it has started).
    recorders[0]->onUpdate = [&](Recorder&) {
        recorders[1]->SetEnabled(false);
        recorders[2]->SetEnabled(false);
        recorders[2]->SetEnabled(true);
        recorders[3]->Owner().SetActive(false);
        // Makes the callback run once. It comes last because the assignment destroys the running
        // lambda along with its captures.
        recorders[0]->onUpdate = nullptr;
    };
    g_calls.clear();
    Frame();
    // b and d are skipped although their turn had not come yet. c loses its place by being
    // disabled and joins again behind e, so the order becomes a, e, c, and the late updates follow
    // it.
    EXPECT_THAT(g_calls, ElementsAre("a.update", "b.disable", "c.disable", "c.enable", "d.disable",
                                     "e.update", "c.update", "a.late", "e.late", "c.late"));
    // b does not get its old place back but goes to the end: a, e, c, b. d stays inactive and is
    // absent.
    recorders[1]->SetEnabled(true);
    g_calls.clear();
    Frame();
    EXPECT_THAT(g_calls, ElementsAre("a.update", "e.update", "c.update", "b.update", "a.late",
                                     "e.late", "c.late", "b.late"));
}

TEST_F(LifecycleOrder, ErrorInAHookIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture capture;
    Recorder& failing = Create("a").AddComponent<Recorder>("a");
    failing.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Create("b").AddComponent<Recorder>("b");
    Frame();
    EXPECT_EQ(capture.ErrorCount(), 1);
    // The logged text is made of the component type, the hook and the exception's message.
    EXPECT_TRUE(capture.Contains("Recorder.OnUpdate: boom"));
    // b comes after the failing a in the pass, so its update shows that the pass was not cut
    // short.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b.update"), 1);
}

// A hook may take its own object down (an unload at once) and then throw: the error is still
// logged, without the name of the object that is gone.
TEST_F(LifecycleOrder, HookThatUnloadsItsSceneThenThrowsIsLoggedWithoutItsObject) {
    engine::LogCapture capture;
    engine::Scene& other = engine::SceneSystem::CreateScene("Other");
    Recorder& failing = other.CreateObject("a").AddComponent<Recorder>("a");
    failing.onUpdate = [&other](Recorder&) {
        // Ends the component whose callback is running, so the throw below must not use anything
        // captured.
        engine::SceneSystem::UnloadScene(other);
        throw std::runtime_error("boom");
    };
    Frame();
    const std::vector<engine::LogLine> errors = capture.Errors();
    // Stops the test here if the count is wrong, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Recorder.OnUpdate: boom");
    EXPECT_EQ(errors[0].context, "");
}

using RefLifetime = testsupport::EngineTest;

TEST_F(RefLifetime, ReadsNullOnceDestroyedNotBefore) {
    SceneObject& object = Create("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    engine::Ref<SceneObject> objectRef(object);
    engine::Ref<Recorder> componentRef(recorder);
    engine::Destroy(&object);
    EXPECT_EQ(objectRef.Get(), &object) << "destroy waits for the end of the frame";
    Frame();
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(componentRef.Get(), nullptr);
    // A reference whose target is gone reads null like one that was never set, but IsUnset() still
    // tells them apart.
    EXPECT_FALSE(componentRef.IsUnset());
}

TEST_F(RefLifetime, ReadsNullOnceItsSceneIsUnloaded) {
    engine::Scene& other = engine::SceneSystem::CreateScene("Other");
    SceneObject& object = other.CreateObject("a");
    engine::Ref<SceneObject> ref(object);
    engine::Ref<engine::Scene> sceneRef(other);
    // Unlike Destroy, an unload takes effect at once: both references read null without a Frame()
    // in between.
    engine::SceneSystem::UnloadScene(other);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(sceneRef.Get(), nullptr);
}

TEST_F(RefLifetime, ASlotReusedByANewObjectDoesNotRevive) {
    engine::Ref<SceneObject> stale(&Create("old"));
    engine::Destroy(stale.Get());
    Frame();
    SceneObject& fresh = Create("new");
    EXPECT_EQ(stale.Get(), nullptr);
    // The reference keeps its Id after the object is gone. The new object has a different one, so
    // the old reference cannot come to mean it.
    EXPECT_NE(stale.Id(), fresh.Id());
}

}  // namespace
