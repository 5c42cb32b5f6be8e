#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens that run together, started side by side and ended as one. A default sequence holds
// nothing; completing or killing one that has ended does nothing.
class Sequence {
  public:
    // Adds a running tween (an inactive one is ignored).
    Sequence& Join(Tween tween);
    // True while any of its tweens runs.
    bool IsActive() const;
    // Every running tween jumps to its end value and runs its callback, in the order joined.
    void Complete();
    // Every running tween stops where it is, without callbacks.
    void Kill();

  private:
    std::vector<Tween> tweens_;
};

}  // namespace engine
