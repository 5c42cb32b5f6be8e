#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Join(Tween tween) {
    if (tween.IsActive()) {
        tweens_.push_back(tween);
    }
    return *this;
}

bool Sequence::IsActive() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const Tween& tween) { return tween.IsActive(); });
}

void Sequence::Complete() {
    // A callback may start a new sequence in this one's place; the tweens ended are these.
    const std::vector<Tween> joined = tweens_;
    for (Tween tween : joined) {
        tween.Complete();
    }
}

void Sequence::Kill() {
    for (Tween& tween : tweens_) {
        tween.Kill();
    }
}

}  // namespace engine
