#pragma once

namespace OrvFramework::Fw {

// A position from 0 to 0.9999 (in steps of 0.0001) driven by time: each sweep of `duration`
// seconds climbs from 0 to 0.9999; with ping-pong every second sweep falls back instead.
//
// The constructor refuses a duration that is not a finite number above 0 with
// std::invalid_argument: the wrap in Tick would never end.
//
// Tick ignores a delta that is not finite or is negative, with one error line: infinity would
// never wrap, NaN would poison the position, and a negative step would leave the elapsed time
// below 0. A tick that leaves fewer than kLoopedSweeps whole sweeps wraps one sweep at a time;
// a longer one wraps in one step, the direction flipped by the parity of its whole sweeps, so
// no finite delta spins for long.
class RoulettePosition {
  public:
    // Ticks of fewer whole sweeps than this wrap one sweep at a time.
    static constexpr int kLoopedSweeps = 64;

    RoulettePosition(float duration, bool pingPong);

    // With `reset`: back to the start of a forward sweep. Then playing.
    void Play(bool reset);
    // Not playing; the position stays.
    void Stop();
    void Tick(float deltaTime);
    float GetPosition() const;

    bool IsPlaying() const { return isPlaying; }
    bool IsReversed() const { return isReversed; }
    float ElapsedTime() const { return elapsedTime; }

  private:
    void WrapInOneStep(double elapsed);

    float duration;
    bool pingPong;
    float elapsedTime = 0.0f;
    bool isPlaying = false;
    bool isReversed = false;
};

}  // namespace OrvFramework::Fw
