#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game time is scaled by the time scale; real time is not.
// Only the frame loop advances it; everything else reads it.
class Time {
  public:
    // Game-time step of the current frame (unscaled step x time scale), in seconds.
    static float DeltaTime() { return s_deltaTime; }
    // Real step of the current frame, after clamping to MaximumDeltaTime.
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
    // Sum of game-time steps since the clock was reset.
    static double GameTime() { return s_gameTime; }
    // Sum of real steps since the clock was reset.
    static double RealTime() { return s_realTime; }
    static float TimeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
    static float FixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { s_fixedDeltaTime = step; }
    static float MaximumDeltaTime() { return s_maximumDeltaTime; }
    static void SetMaximumDeltaTime(float step) { s_maximumDeltaTime = step; }
    // Frames begun since the clock was reset; the first frame is 1.
    static std::int64_t FrameCount() { return s_frameCount; }

    // Begins a frame: clamps the real step, scales it and counts the frame.
    static void Advance(float unscaledStep);
    // Back to the state of a fresh run (time 0, scale 1, frame 0, default steps).
    static void Reset();

  private:
    static inline float s_deltaTime = 0.0f;
    static inline float s_unscaledDeltaTime = 0.0f;
    static inline double s_gameTime = 0.0;
    static inline double s_realTime = 0.0;
    static inline float s_timeScale = 1.0f;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_maximumDeltaTime = 1.0f / 3.0f;
    static inline std::int64_t s_frameCount = 0;
};

}  // namespace engine
