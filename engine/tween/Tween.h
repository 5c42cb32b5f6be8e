#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

// How a tween moves, besides where to and for how long.
struct TweenOptions {
    Ease ease = kDefaultEase;
    // Rounds positions and anchors to whole units at every write (colours are never rounded).
    bool snapping = false;
    // Runs once when the tween reaches its end, by running out or by Complete(); never when it
    // is killed or its target goes first.
    std::function<void()> onComplete{};
};

// A handle to a running tween (see Tweens.h for how one is made). Cheap to copy; once the
// tween has ended, been killed or lost its target, the handle reads inactive and its
// operations do nothing, so it may be kept as long as wanted.
class Tween {
  public:
    Tween() = default;

    bool IsActive() const;
    // Stops it where it is: nothing more is written and its callback never runs.
    void Kill();
    // Jumps it to its end value now and runs its callback, unless its target is gone.
    void Complete();

    friend bool operator==(const Tween&, const Tween&) = default;

  private:
    friend class TweenSystem;
    Tween(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;  // 0 names no tween; never reused, not even across resets
};

}  // namespace engine
