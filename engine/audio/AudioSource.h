#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

// A sound player on a scene object: one clip into one mixer group, through a voice of the
// audio system that lives exactly as long as the component. Every setting can be changed at
// any time, also while it plays; values are clamped as the voice clamps them.
//
// Fields in files: "clip" ({"asset": "sounds/x.wav"}), "outputGroup" (see the output group
// codec in AudioAssets.h), "loop", "playOnCreation", "priority", "volume".
class AudioSource final : public Component {
    ORV_COMPONENT(AudioSource)

  public:
    AudioSource();
    ~AudioSource() override;

    void Fields(FieldVisitor& visitor) override;

    // Changing the clip stops playback; null clears it.
    void SetClip(std::shared_ptr<const AudioClip> clip) { voice_->SetClip(std::move(clip)); }
    std::shared_ptr<const AudioClip> Clip() const { return voice_->Clip(); }

    // Null plays straight to the output.
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
        voice_->SetOutputGroup(std::move(group));
    }
    std::shared_ptr<AudioMixerGroup> OutputGroup() const { return voice_->OutputGroup(); }

    void SetLoop(bool loop) { voice_->SetLoop(loop); }
    bool Loop() const { return voice_->Loop(); }

    // Starts the clip when the component is created (its object first active), as loaded.
    void SetPlayOnCreation(bool play) { playOnCreation_ = play; }
    bool PlayOnCreation() const { return playOnCreation_; }

    // 0 (most important) .. 256; AudioVoice::kDefaultPriority (128) by default.
    void SetPriority(int priority) { voice_->SetPriority(priority); }
    int Priority() const { return voice_->Priority(); }

    // Linear, 0..1.
    void SetVolume(float volume) { voice_->SetVolume(volume); }
    float Volume() const { return voice_->Volume(); }

    // Starts the clip from its beginning, also when it already plays; nothing without a clip.
    void Play() { voice_->Play(); }
    void Stop() { voice_->Stop(); }
    // True from Play until Stop, a clip change, the end of a non-looping clip, or until the
    // component stops being live.
    bool IsPlaying() const { return voice_->IsPlaying(); }
    double PlaybackSeconds() const { return voice_->PlaybackSeconds(); }

  protected:
    void OnCreate() override;
    // A source whose object is switched off, or which is disabled, falls silent.
    void OnDisable() override;

  private:
    std::unique_ptr<AudioVoice> voice_;
    bool playOnCreation_ = false;
};

}  // namespace engine
