/*
 * Checks that a BoundTask runs only as long as the component it belongs to: a member coroutine is
 * bound to its object, a free one to its first parameter. The tests start such coroutines, take
 * the component away while they wait, and step to the frame in which they would resume. A task
 * whose component is going must then end as cancelled, without touching the component or logging.
 * Flags, counters and Refs held outside the coroutine show what happened to its locals and its
 * component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/async/BoundTask.h"
#include "engine/async/FrameWait.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

namespace {

using engine::BoundTask;
using engine::Task;
using engine::TaskStatus;

// Sets its flag when the coroutine frame holding it lets it go.
class LocalProbe {
  public:
    // Keeps a reference, so the flag must outlive the coroutine frame. Copying is deleted, so that
    // no temporary copy can set the flag early.
    explicit LocalProbe(bool& destroyed) : destroyed_(destroyed) {}
    LocalProbe(const LocalProbe&) = delete;
    LocalProbe& operator=(const LocalProbe&) = delete;
    ~LocalProbe() { destroyed_ = true; }

  private:
    bool& destroyed_;
};

// Its coroutines touch the component after every await, as bound coroutines may.
class BoundWaiter : public engine::Behaviour {
    ORV_COMPONENT(BoundWaiter)

  public:
    BoundTask<int> WaitThenCount(float seconds, bool& localDestroyed) {
        // Lives in the coroutine frame across the await, so its destructor runs either at the
        // normal end or when the waiting frame is destroyed.
        const LocalProbe probe(localDestroyed);
        co_await engine::Delay(seconds);
        ++resumptions;
        co_return resumptions;
    }
    // Two things can end this wait: the other task finishing or the component going. The count and
    // the addition touch state only after the await, so neither happens if the component has gone.
    BoundTask<int> AwaitThenAddOne(Task<int> other) {
        const int value = co_await std::move(other);
        ++resumptions;
        co_return value + 1;
    }

    int resumptions = 0;
};

// Bound to its first parameter.
BoundTask<> WaitThenTouch(BoundWaiter& waiter) {
    co_await engine::NextFrame();
    ++waiter.resumptions;
}

Task<int> WaitThenReturn(int value) {
    co_await engine::NextFrame();
    co_return value;
}

// Awaits a task the way a caller that tolerates cancellation does.
Task<bool> AwaitSayingCancelled(Task<int> task) {
    const engine::SuppressedResult<int> result =
        co_await engine::SuppressCancellation(std::move(task));
    co_return result.cancelled;
}

class BoundTaskTest : public testsupport::EngineTest {
  protected:
    BoundWaiter& MakeWaiter() { return Create("Waiter").AddComponent<BoundWaiter>(); }
};

// A wait of 0.05 s at 0.02 s a frame resumes in the third frame.
constexpr float kWait = 0.05f;

// After two frames 0.04 s have passed, short of the 0.05 s span, so the task still runs; the third
// frame brings 0.06 s and resumes it once, which makes the result 1.
TEST_F(BoundTaskTest, AliveComponentKeepsRunningToTheEnd) {
    BoundWaiter& waiter = MakeWaiter();
    bool localDestroyed = false;
    Task<int> task = waiter.WaitThenCount(kWait, localDestroyed);
    Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    Frame();
    ASSERT_EQ(task.Status(), TaskStatus::Completed);
    EXPECT_EQ(task.Result(), 1);
    EXPECT_TRUE(localDestroyed);
}

// Each case removes the component by another route after two frames of waiting, just before the
// third frame would resume the coroutine. The first three leave it marked for destruction but
// still in memory; the last unloads its scene, so the check for a living component cannot rely on
// reading the component itself.
TEST_F(BoundTaskTest, GoneAtTheResumptionEndsQuietlyAsCancelled) {
    struct Case {
        const char* gone;
        std::function<void(BoundWaiter&, engine::SceneObject& parent, engine::Scene&)> takeAway;
    };
    const Case cases[] = {
        {"the component is being destroyed", [](BoundWaiter& waiter, engine::SceneObject&,
                                                engine::Scene&) { engine::Destroy(&waiter); }},
        {"its object is being destroyed", [](BoundWaiter& waiter, engine::SceneObject&,
                                             engine::Scene&) { engine::Destroy(&waiter.Owner()); }},
        {"an object above it is being destroyed", [](BoundWaiter&, engine::SceneObject& parent,
                                                     engine::Scene&) { engine::Destroy(&parent); }},
        {"its memory went with its scene",
         [](BoundWaiter&, engine::SceneObject&, engine::Scene& scene) {
             engine::SceneSystem::UnloadScene(scene);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gone);
        // Named after the case, so that the clean-up at the end of the loop can look the scene up
        // by name.
        engine::Scene& scene = engine::SceneSystem::CreateScene(c.gone);
        engine::SceneObject& parent = scene.CreateObject("Parent");
        engine::SceneObject& child = scene.CreateObject("Child");
        // Puts the waiter's object below the parent, so that destroying the parent reaches the
        // component through the hierarchy.
        child.GetTransform().SetParent(&parent.GetTransform());
        BoundWaiter& waiter = child.AddComponent<BoundWaiter>();
        const engine::Ref<BoundWaiter> ref(waiter);
        engine::LogCapture capture;
        bool localDestroyed = false;
        // The awaiter is an ordinary Task and not bound to the component, so it outlives it and
        // can report how the bound task ended.
        Task<bool> awaiter = AwaitSayingCancelled(waiter.WaitThenCount(kWait, localDestroyed));
        Frames(2);
        c.takeAway(waiter, parent, scene);
        Frame();
        ASSERT_TRUE(awaiter.IsCompleted());
        EXPECT_TRUE(awaiter.Result()) << "the awaiter sees the bound task cancelled";
        EXPECT_TRUE(localDestroyed);
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(ref.Get(), nullptr) << "gone by the end of the frame";
        // Asks by name because in the last case the scene is already unloaded and the reference to
        // it must not be used again.
        if (engine::SceneSystem::IsLoaded(c.gone)) {
            engine::SceneSystem::UnloadScene(scene);
        }
    }
}

// Both components await equal tasks that finish in the next frame with 41. The kept one resumes
// and returns 41 + 1 = 42; the dropped one is marked for destruction before that frame, so its own
// coroutine ends as cancelled although the inner task has a result.
TEST_F(BoundTaskTest, AwaitingAnotherTaskGivesItsResultOrEndsWithTheComponent) {
    BoundWaiter& kept = MakeWaiter();
    BoundWaiter& dropped = MakeWaiter();
    // Taken while the component is alive; after the frame the plain reference dangles, so the test
    // asks the Ref and never reads the dropped counter.
    const engine::Ref<BoundWaiter> droppedRef(dropped);
    engine::LogCapture capture;
    Task<int> keptTask = kept.AwaitThenAddOne(WaitThenReturn(41));
    Task<int> droppedTask = dropped.AwaitThenAddOne(WaitThenReturn(41));
    engine::Destroy(&dropped);
    Frame();
    ASSERT_EQ(keptTask.Status(), TaskStatus::Completed);
    EXPECT_EQ(keptTask.Result(), 42);
    EXPECT_EQ(kept.resumptions, 1);
    EXPECT_EQ(droppedTask.Status(), TaskStatus::Canceled)
        << "the awaited task finished normally, but the component was going";
    EXPECT_EQ(droppedRef.Get(), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(BoundTaskTest, FreeCoroutineIsBoundToItsFirstParameter) {
    BoundWaiter& kept = MakeWaiter();
    BoundWaiter& dropped = MakeWaiter();
    Task<> keptTask = WaitThenTouch(kept);
    Task<> droppedTask = WaitThenTouch(dropped);
    // Destroys the owning object, not the component, so the binding of a free coroutine has to
    // notice that its owner is going too.
    engine::Destroy(&dropped.Owner());
    Frame();
    EXPECT_EQ(keptTask.Status(), TaskStatus::Completed);
    EXPECT_EQ(kept.resumptions, 1);
    EXPECT_EQ(droppedTask.Status(), TaskStatus::Canceled);
}

}  // namespace
