#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ColorLerp.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

inline Vector3 Interpolate(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * t;
}

inline Color Interpolate(const Color& from, const Color& to, float t) {
    return LerpColor(from, to, t);
}

// Values at key times, straight lines between them. Before the first key the curve holds the
// first value, after the last key the last; two keys at one time make a step.
template <class T>
class KeyframeCurve {
  public:
    KeyframeCurve() = default;
    // Keys in order of time (equal times allowed).
    explicit KeyframeCurve(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) {}

    bool Empty() const { return keys_.empty(); }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // The value at `time`; T{} for an empty curve.
    T Evaluate(float time) const {
        if (keys_.empty()) {
            return T{};
        }
        // The first key later than `time`: the segment before it holds the time.
        const auto later =
            std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float at, const Keyframe<T>& key) { return at < key.time; });
        if (later == keys_.begin()) {
            return keys_.front().value;
        }
        if (later == keys_.end()) {
            return keys_.back().value;
        }
        const Keyframe<T>& from = *(later - 1);
        const float span = later->time - from.time;
        return Interpolate(from.value, later->value, (time - from.time) / span);
    }

  private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine
