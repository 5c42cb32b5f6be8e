/*
 * Runs an action after a delay that an owner's lifetime can cut short. Both DelayCall forms check
 * the owner, take its destroy token and pass on to DelayCallWithToken, which does the waiting and
 * the call.
 */
#include "framework/fw/AsyncExtentions.h"

#include "engine/async/FrameWait.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Fw {

engine::Task<> AsyncExtentions::DelayCallWithToken(engine::CancellationToken cancellationToken,
                                                   std::function<void()> action,
                                                   float timeSpanSeconds) {
    // A cancelled wait leaves the coroutine from here, so the action of a destroyed owner is not
    // run.
    co_await engine::Delay(timeSpanSeconds, cancellationToken);
    if (action) {
        action();
    }
}

engine::Task<> AsyncExtentions::DelayCall(engine::Component* owner, std::function<void()> action,
                                          float timeSpanSeconds) {
    // Tested before the token is read through the pointer; since this is a coroutine body, the
    // error is kept in the returned task.
    if (owner == nullptr) {
        throw NullReferenceError("DelayCall needs an owner component");
    }
    co_await DelayCallWithToken(owner->DestroyToken(), std::move(action), timeSpanSeconds);
}

engine::Task<> AsyncExtentions::DelayCall(engine::SceneObject* owner, std::function<void()> action,
                                          float timeSpanSeconds) {
    if (owner == nullptr) {
        throw NullReferenceError("DelayCall needs an owner object");
    }
    co_await DelayCallWithToken(owner->DestroyToken(), std::move(action), timeSpanSeconds);
}

}  // namespace OrvFramework::Fw
