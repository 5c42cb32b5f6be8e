/*
 * Turns elapsed game time into a place on a container's first spline. OnUpdate adds the frame's
 * step through Advance, which wraps or ends the pass, and then Place reads NormalizedTime and
 * writes the transform. Play, Restart and SetNormalizedTime also call Place, so the object moves
 * at once instead of at the next update. A finished pass is held at its end by passEnded_ until
 * one of those three clears it.
 */
#include "engine/splines/SplineAnimate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void SplineAnimate::Fields(FieldVisitor& visitor) {
    visitor("container", container_);
    visitor("duration", duration_);
    visitor("loopMode", loopMode_);
    visitor("alignment", alignment_);
    visitor("playOnAwake", playOnAwake_);
}

void SplineAnimate::OnCreate() {
    if (playOnAwake_) {
        Play();
    }
}

void SplineAnimate::Play() {
    if (passEnded_) {
        elapsed_ = 0.0f;
        passEnded_ = false;
    }
    playing_ = true;
    reportedMissing_ = false;
    Place();
}

void SplineAnimate::Pause() {
    playing_ = false;
}

void SplineAnimate::Restart(bool autoplay) {
    elapsed_ = 0.0f;
    passEnded_ = false;
    playing_ = autoplay;
    reportedMissing_ = false;
    Place();
}

float SplineAnimate::NormalizedTime() const {
    // Tested before the duration: a pass with a duration of zero or less ends at progress 1, where
    // the check below would give 0.
    if (passEnded_) {
        return 1.0f;
    }
    if (duration_ <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void SplineAnimate::SetNormalizedTime(float t) {
    // std::clamp lets NaN through, so it is turned into 0 first.
    const float clamped = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    elapsed_ = std::max(duration_, 0.0f) * clamped;
    passEnded_ = false;
    Place();
}

void SplineAnimate::OnUpdate() {
    if (!playing_) {
        return;
    }
    const SplineContainer* container = container_.Get();
    if ((container == nullptr || container->SplineCount() == 0) && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error("SplineAnimate.container: playing without a spline (unset, destroyed or empty)",
                   Owner().Name());
    }
    Advance(Time::DeltaTime());
    Place();
}

void SplineAnimate::Advance(float step) {
    elapsed_ += step;
    if (loopMode_ == SplineLoopMode::Loop) {
        // Keeps the overshoot so the pace holds across the seam: with a duration of 2, an elapsed
        // 2.3 becomes 0.3.
        elapsed_ = duration_ > 0.0f ? std::fmod(elapsed_, duration_) : 0.0f;
        return;
    }
    if (elapsed_ >= duration_) {
        elapsed_ = std::max(duration_, 0.0f);
        passEnded_ = true;
        playing_ = false;
    }
}

void SplineAnimate::Place() {
    const SplineContainer* container = container_.Get();
    if (container == nullptr || container->SplineCount() == 0) {
        return;
    }
    const SplinePoint point = container->Evaluate(NormalizedTime());
    Transform& transform = GetTransform();
    transform.SetPosition(point.position);
    // A zero tangent gives no direction to look along, so the last rotation stays.
    if (alignment_ == SplineAlignment::Tangent && glm::length(point.tangent) > 0.0f) {
        transform.SetRotation(LookRotation(point.tangent, point.up));
    }
}

}  // namespace engine
