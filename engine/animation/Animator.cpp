/*
 * Moves a clip's time on in each update and writes the sampled pose to the object's transform and
 * colour. The state is the time and the playing flag: Play, Stop and Resume set the flag, while
 * Advance may clear it at the end of a clip that does not loop. Play and SetPlaybackTime also
 * apply the pose themselves, so a change shows without waiting for an update.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Animator::Fields(FieldVisitor& visitor) {
    visitor("clip", clip_);
    visitor("speed", speed_);
    visitor("loop", loop_);
    visitor("playOnAwake", playOnAwake_);
}

void Animator::OnCreate() {
    // Added in code, an animator gets its clip after it is created: that is no error.
    if (playOnAwake_ && clip_ != nullptr) {
        Play();
    }
}

void Animator::Play() {
    time_ = 0.0f;
    if (clip_ == nullptr) {
        playing_ = false;
        Log::Error("Animator.clip: nothing to play (no clip)", Owner().Name());
        return;
    }
    playing_ = true;
    ApplyPose();
}

void Animator::Stop() {
    playing_ = false;
}

void Animator::Resume() {
    // The time is kept. After a forward clip has run out it is still at the end, so the next
    // update stops it again; Play() starts it over.
    playing_ = clip_ != nullptr;
}

void Animator::SetPlaybackTime(float seconds) {
    const float length = clip_ != nullptr ? clip_->Length() : 0.0f;
    // In a 2 s clip, 5 becomes 2 and -1 becomes 0; a value that is not finite becomes 0. The
    // playing flag is not touched.
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
    ApplyPose();
}

void Animator::OnUpdate() {
    if (!playing_ || clip_ == nullptr) {
        return;
    }
    Advance(Time::DeltaTime() * speed_);
    // Applied even when Advance has just cleared the flag, so the last pose is shown.
    ApplyPose();
}

void Animator::Advance(float step) {
    // A speed that is not a number, or an endless one, would leave no time to show.
    if (!std::isfinite(step)) {
        return;
    }
    const float length = clip_->Length();
    time_ += step;
    if (loop_) {
        // With a length of 2, 2.2 wraps to 0.2, and -0.2 when running backwards gives floor(-0.1)
        // = -1 and so 1.8. A length of 0 would divide by zero, so the time is held at 0.
        time_ = length > 0.0f ? time_ - std::floor(time_ / length) * length : 0.0f;
        // Rounding can leave the wrapped time a hair outside the clip.
        time_ = std::clamp(time_, 0.0f, length);
        return;
    }
    // The direction of the step decides which end counts. Starting at 1.9 of 2, a step of 0.3
    // reaches 2.2, stops and is clamped to 2.
    if (step >= 0.0f ? time_ >= length : time_ <= 0.0f) {
        playing_ = false;
    }
    time_ = std::clamp(time_, 0.0f, length);
}

void Animator::ApplyPose() {
    if (clip_ == nullptr) {
        return;
    }
    const AnimationPose pose = clip_->Sample(time_);
    Transform& transform = GetTransform();
    if (pose.localPosition) {
        transform.SetLocalPosition(*pose.localPosition);
    }
    if (pose.localRotation) {
        transform.SetLocalRotation(*pose.localRotation);
    }
    if (pose.localScale) {
        transform.SetLocalScale(*pose.localScale);
    }
    if (pose.color) {
        ApplyColor(*pose.color, *clip_);
    }
}

void Animator::ApplyColor(Color color, const AnimationClip& clip) {
    // The graphic goes first; with neither component on the object, the colour is ignored.
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->SetColor(color);
    } else if (auto* renderer = GetComponent<MeshRenderer>()) {
        renderer->OwnMaterial()->SetColor(clip.ColorProperty(), color);
    }
}

}  // namespace engine
