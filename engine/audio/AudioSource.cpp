#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Fields.h"

namespace engine {

AudioSource::AudioSource() : voice_(AudioSystem::Instance().CreateVoice()) {}

AudioSource::~AudioSource() = default;

void AudioSource::Fields(FieldVisitor& visitor) {
    // The voice holds the settings; the visitor works on copies that are handed back after
    // reading, so that the voice's own clamping applies to loaded values too.
    std::shared_ptr<const AudioClip> clip = Clip();
    std::shared_ptr<AudioMixerGroup> outputGroup = OutputGroup();
    bool loop = Loop();
    int priority = Priority();
    float volume = Volume();
    visitor("clip", clip);
    visitor("outputGroup", outputGroup);
    visitor("loop", loop);
    visitor("playOnCreation", playOnCreation_);
    visitor("priority", priority);
    visitor("volume", volume);
    if (visitor.IsReading()) {
        SetClip(std::move(clip));
        SetOutputGroup(std::move(outputGroup));
        SetLoop(loop);
        SetPriority(priority);
        SetVolume(volume);
    }
}

void AudioSource::OnCreate() {
    if (playOnCreation_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
