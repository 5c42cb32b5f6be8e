#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on its own object in game time, in its update: each update moves the clip's time
// on by the frame's game step times `speed` and sets the object's local position, rotation and
// scale from the clip's curves (those it has). The colour curve tints the image on the object
// when there is one, else the colour property of its mesh renderer's own material (so the
// shared material stays as it is).
//
// A looping clip wraps around its length; a clip played once stops at its end (holding the last
// pose, IsPlaying() false from that update on) or, played backwards by a negative speed, at its
// start. A speed of 0 (or one that is not finite) holds the pose. Setting the speed takes
// effect at the next update.
//
// File fields: "clip" ({"asset": "animations/Logo.anim.json"}), "speed" (default 1), "loop"
// (default true), "playOnAwake" (default true: play from the start when first created, if it
// has a clip by then).
class Animator final : public Behaviour {
    ORV_COMPONENT(Animator)

  public:
    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
    // Takes effect at the next update; the time is kept.
    void SetClip(std::shared_ptr<AnimationClip> clip) { clip_ = std::move(clip); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the start, showing its first pose at once. Without a clip it writes one error line
    // naming the object and plays nothing.
    void Play();
    // Holds the current pose; Resume() goes on from there.
    void Stop();
    void Resume();
    bool IsPlaying() const { return playing_; }

    // Seconds into the clip.
    float PlaybackTime() const { return time_; }
    // Jumps there (within the clip's length) and shows the pose at once.
    void SetPlaybackTime(float seconds);

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void Advance(float step);
    void ApplyPose();
    void ApplyColor(Color color, const AnimationClip& clip);

    std::shared_ptr<AnimationClip> clip_;
    float speed_ = 1.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;

    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
