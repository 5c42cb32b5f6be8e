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
    // A callback may join more to this sequence; those are completed too.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween tween = tweens_[i];
        tween.Complete();
    }
}

void Sequence::Kill() {
    for (Tween& tween : tweens_) {
        tween.Kill();
    }
}

}  // namespace engine
