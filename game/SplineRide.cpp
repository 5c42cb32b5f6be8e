#include "game/SplineRide.h"

#include <utility>

#include "engine/async/FrameWait.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/splines/SplineAnimate.h"

namespace {

// The rider still exists and its pass is not over. A rider without a SplineAnimate has no
// pass to wait for.
bool StillRiding(const engine::Ref<engine::SplineAnimate>& animate) {
    const engine::SplineAnimate* live = animate.Get();
    return live != nullptr && live->IsPlaying();
}

}  // namespace

engine::Task<> RideSpline(SplineRide ride) {
    if (ride.waitBefore) {
        co_await engine::Delay(*ride.waitBefore);
    }
    engine::Transform* parent = ride.parent.Get();
    const auto riderTemplate = ride.riderTemplate.Get();
    if (parent == nullptr || riderTemplate == nullptr) {
        co_return;  // the parent went while waiting, or the user reported its unset template
    }
    engine::SceneObject* made = engine::Instantiate(*riderTemplate, *parent);
    if (made == nullptr) {
        co_return;  // the broken template was reported by Instantiate
    }
    const engine::Ref<engine::SceneObject> rider(made);
    engine::SplineAnimate* animate = made->GetComponent<engine::SplineAnimate>();
    if (animate == nullptr) {
        engine::Log::Error(
            "the rider template \"" + riderTemplate->name + "\" has no SplineAnimate on its root",
            made->Name());
    } else {
        animate->SetContainer(ride.spline);
    }
    const engine::Ref<engine::SplineAnimate> animateRef(animate);
    if (ride.dressing) {
        ride.dressing(*made);
    }
    if (engine::SplineAnimate* live = animateRef.Get()) {
        live->Play();
    }
    co_await engine::NextFrame();
    while (true) {
        if (rider.Get() == nullptr) {
            co_return;  // destroyed from outside, with its parent or the scene
        }
        if (!StillRiding(animateRef)) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (ride.afterStep) {
        ride.afterStep();
    }
    engine::Destroy(rider.Get());
}
