/*
 * Keeps the frame clock by clamping each real step, scaling it and summing both: with the
 * defaults, a 0.5 s step at time scale 2 adds 1/3 s of real time and 2/3 s of game time.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaledStep) {
    s_unscaledDeltaTime = std::clamp(unscaledStep, 0.0f, s_maximumDeltaTime);
    s_deltaTime = s_unscaledDeltaTime * s_timeScale;
    s_gameTime += s_deltaTime;
    s_realTime += s_unscaledDeltaTime;
    ++s_frameCount;
}

void Time::Reset() {
    s_deltaTime = 0.0f;
    s_unscaledDeltaTime = 0.0f;
    s_gameTime = 0.0;
    s_realTime = 0.0;
    s_timeScale = 1.0f;
    s_fixedDeltaTime = 0.02f;
    s_maximumDeltaTime = 1.0f / 3.0f;
    s_frameCount = 0;
}

}  // namespace engine
