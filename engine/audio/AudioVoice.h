#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioSystem;

// The engine side of an audio source: one clip played into one mixer group. Made by
// AudioSystem::CreateVoice; destroying it takes it out of the mix at once.
//
// Every method takes the audio system's lock, because the audio thread reads and advances
// the same state while it mixes.
//
// Priority: 0 is the most important, 256 the least, 128 the default. When more voices play
// than AudioSystem::MaxAudibleVoices(), the most important ones are heard (on a tie, the one
// that started first); the others go on advancing silently, so they still end on time.
class AudioVoice {
  public:
    static constexpr int kHighestPriority = 0;
    static constexpr int kLowestPriority = 256;
    static constexpr int kDefaultPriority = 128;

    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Changing the clip stops the voice; null clears it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;

    // Null plays straight to the output, at full gain and untouched by any mixer level.
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);
    std::shared_ptr<AudioMixerGroup> OutputGroup() const;

    // May change while playing; a looping voice never ends by itself.
    void SetLoop(bool loop);
    bool Loop() const;

    // Clamped to kHighestPriority..kLowestPriority.
    void SetPriority(int priority);
    int Priority() const;

    // Linear, clamped to 0..1; a NaN is ignored.
    void SetVolume(float volume);
    float Volume() const;

    // Starts the clip from its beginning, also when it already plays. Without a clip, or
    // with an empty one, the voice stays stopped.
    void Play();
    // Stops and rewinds.
    void Stop();
    // True from Play until Stop, a clip change, or the end of a non-looping clip.
    bool IsPlaying() const;
    // Seconds into the clip.
    double PlaybackSeconds() const;

  private:
    friend class AudioSystem;
    explicit AudioVoice(AudioSystem& system);

    // Mixing, called by the audio system with its lock held.
    void MixInto(float* out, int frames);
    void Advance(int frames);
    void EndOrWrap(std::int64_t end);

    AudioSystem& system_;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    bool loop_ = false;
    bool playing_ = false;
    int priority_ = kDefaultPriority;
    float volume_ = 1.0f;
    // Playback position in units of 1/outputRate of a clip frame: it advances by the clip's
    // rate per output frame, so resampling and the end of a clip are exact integer steps.
    std::int64_t position_ = 0;
    std::uint64_t startOrder_ = 0;
};

}  // namespace engine
