#include "platform/PlatformBridge.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadCompletion.h"
#include "engine/core/Log.h"
#include "services/OsBridgeNames.h"
#include "services/ServiceHub.h"

namespace OrvFramework::Platform {
namespace {

constexpr std::string_view kApiLevelClassName = services::os_names::kBuildVersionClass;
constexpr std::string_view kApiLevelField = services::os_names::kApiLevelField;
constexpr int kUnreadApiLevel = -1;

struct SharedState {
    std::int32_t apiLevelCache = kUnreadApiLevel;
    std::unique_ptr<VibrationBridge> vibration;
    std::optional<PlatformFeatureA> featureA;
    std::optional<PlatformFeatureB> featureB;
};

std::unique_ptr<SharedState>& Slot() {
    static std::unique_ptr<SharedState> slot;
    return slot;
}

// The slot holds the state before the vibration bridge is made, because making it reads the
// API level, which lives in the same state.
SharedState& Shared() {
    std::unique_ptr<SharedState>& slot = Slot();
    if (slot == nullptr) {
        slot = std::make_unique<SharedState>();
        try {
            slot->vibration = std::make_unique<VibrationBridge>();
        } catch (...) {
            slot.reset();
            throw;
        }
        slot->featureA.emplace();
        slot->featureB.emplace();
    }
    return *slot;
}

PlatformBridge::StartUpWork& StartUpWorkSlot() {
    static PlatformBridge::StartUpWork work;
    return work;
}

std::shared_ptr<services::OsBridge> RequireOsBridge() {
    std::shared_ptr<services::OsBridge> bridge = services::ServiceHub::GetOsBridge();
    if (bridge == nullptr) {
        throw services::NativeBridgeError("no OS bridge is installed");
    }
    return bridge;
}

std::shared_ptr<services::StoreReview> CreateReviewManager() {
    std::shared_ptr<services::StoreReview> review = services::ServiceHub::GetStoreReview();
    if (review == nullptr) {
        throw std::runtime_error("no store review service is installed");
    }
    return review;
}

// Resumes once the outcome has reached the main thread, testing for it once per frame so that
// the token is honoured while the service has not answered.
//
// The wait is made in a statement of its own: g++ 12 destroys the captures of a lambda written
// inside a co_await operand twice.
template <typename T>
engine::Task<T> AwaitOnMainThread(engine::MainThreadCompletion<T> completion,
                                  engine::CancellationToken token) {
    engine::FrameWait answered =
        engine::WaitUntil([completion] { return completion.IsCompleted(); }, token);
    co_await std::move(answered);
    T outcome = co_await completion;
    co_return outcome;
}

}  // namespace

engine::Task<> PlatformBridge::InitializeAsync(engine::CancellationToken cancellationToken) {
    Shared();
    if (cancellationToken.IsCancellationRequested()) {
        return engine::Task<>::FromCanceled();
    }
    if (const StartUpWork& work = StartUpWorkSlot()) {
        return work(std::move(cancellationToken));
    }
    return engine::Task<>::Completed();
}

void PlatformBridge::SetStartUpWork(StartUpWork work) {
    StartUpWorkSlot() = std::move(work);
}

void PlatformBridge::RequestConsent(const ConsentCallback& callback) {
    Shared();
    if (!callback) {
        engine::Log::Error("RequestConsent was given no callback; nothing is answered",
                           "PlatformBridge");
        return;
    }
    callback(std::string(), false);
}

engine::Task<> PlatformBridge::RequestStoreReviewAsync(
    engine::CancellationToken cancellationToken) {
    Shared();
    cancellationToken.ThrowIfCancellationRequested();
    const std::shared_ptr<services::StoreReview> reviewManager = CreateReviewManager();

    engine::MainThreadCompletion<services::ReviewFlowResult> request;
    reviewManager->RequestReviewFlow(
        [request](services::ReviewFlowResult result) { request.SetResult(result); });
    const services::ReviewFlowResult flow = co_await AwaitOnMainThread(request, cancellationToken);
    if (flow.errorCode != 0) {
        co_return;
    }

    engine::MainThreadCompletion<int> launch;
    reviewManager->LaunchReviewFlow(flow.info,
                                    [launch](int errorCode) { launch.SetResult(errorCode); });
    co_await AwaitOnMainThread(launch, cancellationToken);
}

std::int32_t PlatformBridge::GetApiLevel() {
    SharedState& state = Shared();
    if (state.apiLevelCache >= 0) {
        return state.apiLevelCache;
    }
    const std::shared_ptr<services::OsBridge> bridge = RequireOsBridge();
    const services::NativeClass version = bridge->OpenClass(kApiLevelClassName);
    std::int32_t level = kUnreadApiLevel;
    try {
        level = bridge->GetStaticInt(version, kApiLevelField);
    } catch (...) {
        bridge->ReleaseClass(version);
        throw;
    }
    state.apiLevelCache = level;
    bridge->ReleaseClass(version);
    return state.apiLevelCache;
}

VibrationBridge& PlatformBridge::Vibration() {
    return *Shared().vibration;
}

const PlatformFeatureA& PlatformBridge::FeatureA() {
    return *Shared().featureA;
}

const PlatformFeatureB& PlatformBridge::FeatureB() {
    return *Shared().featureB;
}

void PlatformBridge::ResetSharedState() {
    Slot().reset();
    StartUpWorkSlot() = nullptr;
}

}  // namespace OrvFramework::Platform
