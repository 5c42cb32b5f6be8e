#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace OrvFramework::Fw {

// Runs an action once after a span of game time, unless its owner goes first.
// Every form returns its task at once and never throws into its caller: a destroyed owner ends
// the task cancelled, a null owner or a negative span ends it faulted, and an error thrown by
// the action ends it faulted.
class AsyncExtentions {
  public:
    AsyncExtentions() = delete;

    // Bound to the owner component's destruction (on its own or with its object).
    static engine::Task<> DelayCall(engine::Component* owner, std::function<void()> action,
                                    float timeSpanSeconds);
    // Bound to the owner object's destruction.
    static engine::Task<> DelayCall(engine::SceneObject* owner, std::function<void()> action,
                                    float timeSpanSeconds);
    // Waits the span of game time, counted from the frame after the call and checked once per
    // frame, then runs action (a null action just waits).
    static engine::Task<> DelayCallWithToken(engine::CancellationToken cancellationToken,
                                             std::function<void()> action, float timeSpanSeconds);
};

}  // namespace OrvFramework::Fw
