#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// Every running tween of the process, advanced once per frame in the update phase, right after
// the components' OnUpdate, by the frame's game step (Time::DeltaTime()).
//
// A tween takes its start value when it is made and is not advanced in the frame it was made
// in. Each pass adds the game step to its elapsed time (a single-precision sum, as the delays
// count) and writes the eased value; at the first pass where elapsed >= duration it writes its
// end value exactly, ends, and runs its callback. Tweens that end in one pass run their
// callbacks in the order they were made. A duration of 0 or less (or NaN) writes the end value
// and runs the callback inside the call that makes it.
//
// A tween dies with its target: once the target is gone or its destruction has begun, the tween
// ends without writing and without its callback.
class TweenSystem {
  public:
    static Tween Start(TweenProperty property, Component& target, Vector4 to, float duration,
                       TweenOptions options);
    static void RunUpdatePhase();
    static std::size_t RunningCount();
    // Drops every tween without writing or calling anything. Part of ResetEngineState.
    static void Reset();

  private:
    friend class Tween;
    static bool IsActive(const Tween& tween);
    static void Kill(const Tween& tween);
    static void Complete(const Tween& tween);
};

}  // namespace engine
