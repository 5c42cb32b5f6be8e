#include "platform/PlatformBridge.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/MainThreadQueue.h"
#include "engine/core/CancellationSource.h"
#include "engine/core/Log.h"
#include "services/OsBridgeNames.h"
#include "services/ServiceHub.h"
#include "services/standins/LocalOsBridge.h"
#include "services/standins/LocalStoreReview.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

namespace {

namespace names = services::os_names;
using OrvFramework::Platform::PlatformBridge;

// A device of the given level whose OS bridge refuses the first reads of the API level.
class RefusingOsBridge : public services::LocalOsBridge {
  public:
    RefusingOsBridge(int apiLevel, int refusals) : LocalOsBridge(apiLevel), refusals_(refusals) {}

    std::int32_t GetStaticInt(services::NativeClass type, std::string_view field) override {
        // Other fields are never refused. Each refusal uses up one of the count, so with one
        // refusal the first read of the level throws and the second returns the real value.
        if (field == names::kApiLevelField && refusals_ > 0) {
            --refusals_;
            throw services::NativeBridgeError("the device refused the read");
        }
        return LocalOsBridge::GetStaticInt(type, field);
    }

  private:
    int refusals_;
};

// Every test starts with nothing installed and the bridge's shared state not yet made.
class PlatformBridgeTest : public testsupport::EngineTest {
  protected:
    PlatformBridgeTest() {
        services::ServiceHub::Clear();
        PlatformBridge::ResetSharedState();
    }
    ~PlatformBridgeTest() override {
        // Undoes the setup in reverse: the shared state, which holds handles obtained from the OS
        // bridge, goes before the bridge is taken out of the hub.
        PlatformBridge::ResetSharedState();
        services::ServiceHub::Clear();
    }

    template <class T>
    std::shared_ptr<T> Install(std::shared_ptr<T> bridge) {
        services::ServiceHub::SetOsBridge(bridge);
        return bridge;
    }

    // Drives frames until the condition holds; the stand-ins answer on their own threads.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Running a frame between the checks is what lets a queued answer reach the main thread.
        // Waiting without frames would never complete the task.
        return testsupport::WaitFor(condition, [this] { Frame(); });
    }
};

TEST_F(PlatformBridgeTest, StartUpStepCompletesAtOnceOrEndsCancelled) {
    Install(std::make_shared<services::LocalOsBridge>(34));
    // The empty token is never cancelled. No frame runs before the status is read, so the step has
    // to finish inside the call.
    auto running = PlatformBridge::InitializeAsync({});
    EXPECT_EQ(running.Status(), engine::TaskStatus::Completed);

    engine::CancellationSource source;
    source.Cancel();
    auto stopped = PlatformBridge::InitializeAsync(source.Token());
    EXPECT_EQ(stopped.Status(), engine::TaskStatus::Canceled);
}

TEST_F(PlatformBridgeTest, ConsentIsAnsweredBeforeTheCallReturns) {
    Install(std::make_shared<services::LocalOsBridge>(34));
    // The starting values differ from the expected answer, so a callback that is skipped or passes
    // other values fails a check.
    int calls = 0;
    std::string message = "unset";
    bool flag = true;
    PlatformBridge::RequestConsent([&](const std::string& text, bool answer) {
        ++calls;
        message = text;
        flag = answer;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(message, "");
    EXPECT_FALSE(flag);
}

TEST_F(PlatformBridgeTest, VibrationBridgeReadsTheEffectClassFromLevel26) {
    struct Case {
        int apiLevel;
        bool hasEffectClass;
        int constant;
    };
    for (const Case c : {Case{25, false, 0}, Case{26, true, names::kDefaultAmplitude},
                         Case{34, true, names::kDefaultAmplitude}}) {
        SCOPED_TRACE(c.apiLevel);
        // Without this reset the second case would get the vibration bridge made for the first API
        // level. The reset has to precede the Vibration() call, which makes the state anew from
        // the bridge just installed.
        PlatformBridge::ResetSharedState();
        auto bridge = Install(std::make_shared<services::LocalOsBridge>(c.apiLevel));

        const auto& vibration = PlatformBridge::Vibration();
        EXPECT_TRUE(vibration.Enabled) << "on until someone sets it";
        EXPECT_EQ(bridge->ObjectName(vibration.GetNativeObject()), "vibrator");
        // Level 25 has neither the effect class nor its constant, so the handle is empty and the
        // constant is 0. Level 26 is the first with both.
        EXPECT_EQ(static_cast<bool>(vibration.GetNativeClass()), c.hasEffectClass);
        EXPECT_EQ(vibration.GetNativeConstant(), c.constant);
        EXPECT_EQ(bridge->OpenCount(names::kBuildVersionClass), 1);
    }
}

TEST_F(PlatformBridgeTest, ApiLevelIsReadOnceAndCached) {
    auto bridge = Install(std::make_shared<services::LocalOsBridge>(30));
    // This call makes the shared state, whose vibration bridge already reads the level. The outer
    // call then takes the cached value, which is why the class is opened once and not twice.
    EXPECT_EQ(PlatformBridge::GetApiLevel(), 30);
    EXPECT_EQ(PlatformBridge::GetApiLevel(), 30);
    EXPECT_EQ(bridge->OpenCount(names::kBuildVersionClass), 1)
        << "the shared state's own read fills the cache for every later call";
}

TEST_F(PlatformBridgeTest, ApiLevelErrorReleasesTheClassReachesTheCallerAndIsReadAgain) {
    auto bridge = Install(std::make_shared<RefusingOsBridge>(34, 1));

    // The first use makes the shared state, whose vibration bridge reads the level: the error
    // ends that creation and reaches this call.
    EXPECT_THROW(PlatformBridge::GetApiLevel(), services::NativeBridgeError);
    EXPECT_EQ(bridge->OpenCount(names::kBuildVersionClass), 1);
    EXPECT_EQ(bridge->UnreleasedClassCount(), 1) << "only the host class stays open";

    // The failed creation left nothing behind, so this call builds the shared state again and
    // opens the class a second time. The third call uses the cache, and the count stays at 2.
    EXPECT_EQ(PlatformBridge::GetApiLevel(), 34);
    EXPECT_EQ(bridge->OpenCount(names::kBuildVersionClass), 2) << "the cache was left unset";
    EXPECT_EQ(PlatformBridge::GetApiLevel(), 34);
    EXPECT_EQ(bridge->OpenCount(names::kBuildVersionClass), 2);
}

TEST_F(PlatformBridgeTest, WithoutAnOsBridgeTheSwitchStillWorksAndTheLevelIsAnError) {
    // The capture must exist before the first use of the bridge, because the error line is written
    // when the shared state is made. Three uses follow, yet one line is expected, since they share
    // that state.
    engine::LogCapture capture;
    PlatformBridge::Vibration().Enabled = false;
    EXPECT_FALSE(PlatformBridge::Vibration().Enabled);
    EXPECT_FALSE(static_cast<bool>(PlatformBridge::Vibration().GetNativeObject()));
    EXPECT_EQ(capture.ErrorCount(), 1) << "one line says that no OS bridge is installed";
    // Vibration falls back to empty handles, but the level has no fallback value, so a caller has
    // to be ready for the exception.
    EXPECT_THROW(PlatformBridge::GetApiLevel(), services::NativeBridgeError);
}

class StoreReviewTest : public PlatformBridgeTest {
  protected:
    std::shared_ptr<services::LocalStoreReview> InstallReview(int requestError, int launchError,
                                                              int delayMs = 0) {
        services::StandInOptions::StoreReviewOptions options;
        options.requestErrorCode = requestError;
        options.launchErrorCode = launchError;
        options.delay = std::chrono::milliseconds(delayMs);
        auto review = std::make_shared<services::LocalStoreReview>(options);
        services::ServiceHub::SetStoreReview(review);
        return review;
    }

    void SetUp() override { Install(std::make_shared<services::LocalOsBridge>(34)); }
};

TEST_F(StoreReviewTest, LaunchesOnlyAfterARequestWithoutErrorAndIgnoresTheLaunchError) {
    struct Case {
        int requestError;
        int launchError;
        int launches;
        int shown;
    };
    // A request error of 3 stops the flow before the launch, giving 0 launches. A launch error of
    // 5 comes after the launch, giving 1 launch and 0 shown. The task ends as completed in all
    // three cases, so its status does not tell a caller whether a review was shown.
    for (const Case c : {Case{0, 0, 1, 1}, Case{3, 0, 0, 0}, Case{0, 5, 1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "request " << c.requestError << ", launch " << c.launchError);
        auto review = InstallReview(c.requestError, c.launchError);
        auto task = PlatformBridge::RequestStoreReviewAsync();
        ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        EXPECT_EQ(task.Status(), engine::TaskStatus::Completed);
        EXPECT_EQ(review->RequestCount(), 1);
        EXPECT_EQ(review->LaunchCount(), c.launches);
        // The stand-in shows only a launch of the info its request gave.
        EXPECT_EQ(review->ShownCount(), c.shown);
    }
}

TEST_F(StoreReviewTest, TheServiceAnswerWaitsForTheMainThread) {
    auto review = InstallReview(0, 0);
    auto task = PlatformBridge::RequestStoreReviewAsync();
    // The stand-in answers on its own thread at once; the answer is queued, not acted on there.
    testsupport::WaitFor([] { return engine::MainThreadQueue::PendingCount() > 0; });
    ASSERT_EQ(engine::MainThreadQueue::PendingCount(), 1u);
    EXPECT_EQ(review->LaunchCount(), 0);
    EXPECT_FALSE(task.IsCompleted());

    Frame();  // drains the answer, then the per-frame check launches the flow
    EXPECT_EQ(review->LaunchCount(), 1);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Completed);
}

TEST_F(StoreReviewTest, CancellationBeforeOrDuringTheWaitEndsTheTaskCancelled) {
    // A delay of one minute keeps the answer from arriving during the few frames of this test, so
    // the cancellation alone can end the wait.
    auto review = InstallReview(0, 0, 60'000);

    engine::CancellationSource before;
    before.Cancel();
    auto early = PlatformBridge::RequestStoreReviewAsync(before.Token());
    EXPECT_EQ(early.Status(), engine::TaskStatus::Canceled);
    // An already cancelled token ends the task before the service is asked at all.
    EXPECT_EQ(review->RequestCount(), 0);

    engine::CancellationSource during;
    auto waiting = PlatformBridge::RequestStoreReviewAsync(during.Token());
    Frames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    during.Cancel();
    // The waiting task gets one frame after the cancellation to notice it. The launch count then
    // shows that the flow went no further.
    Frame();
    EXPECT_EQ(waiting.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(review->LaunchCount(), 0);
}

TEST_F(StoreReviewTest, NoStoreReviewInstalledEndsTheTaskWithAnError) {
    auto task = PlatformBridge::RequestStoreReviewAsync();
    // The missing service is reported through the task and not thrown by the call, and it shows
    // without a frame being run.
    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
}

}  // namespace
