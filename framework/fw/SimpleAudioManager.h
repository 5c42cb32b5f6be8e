#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/fw/AudioManagerBase.h"

namespace OrvFramework::Fw {

// The concrete audio manager: a fixed pool of audio sources made at start-up, on the manager's
// own object, that plays one-shot sound effects (SE) and one looping background music track
// (BGM) with optional fades counted in game time.
class SimpleAudioManager : public AudioManagerBase {
    ORV_COMPONENT(SimpleAudioManager)

  public:
    // The priority every pooled source gets back when it is taken from the pool.
    static constexpr int DefaultPriority = 128;
    // Sound effects yield to the BGM, which keeps DefaultPriority.
    static constexpr int kSePriority = 130;
    static constexpr int kMinSimultaneousPlayCount = 2;
    static constexpr int kMaxSimultaneousPlayCount = 32;

    SimpleAudioManager();
    ~SimpleAudioManager() override;

    // AudioManagerBase, then SimpleAudioManager.
    std::vector<ManagerType> GetInstanceTypes() override;
    // The base's start-up, then the pool.
    void Initialize(Context& context) override;
    void Fields(engine::FieldVisitor& visitor) override;

    // Plays a clip once on the first free source, on the SE group; dropped when none is free.
    void PlaySe(std::shared_ptr<const engine::AudioClip> clip, float volume = 1.0f);
    // Loops a clip on the BGM group, fading in over fadeTime seconds of game time when it is
    // above 0. Ignored while a BGM is set, even for the same clip or during its fade-out.
    void PlayBgm(std::shared_ptr<const engine::AudioClip> clip, float fadeTime = 0.0f,
                 float volume = 1.0f);
    // Fades the BGM out over fadeTime seconds of game time (at once for 0), then stops it,
    // unless by then it has been stopped and another BGM has started. Completes at once when
    // no BGM is set. Cancelled when the manager is destroyed during the fade.
    engine::Task<> StopBgm(float fadeTime = 0.0f);
    // The source of the BGM, or null when no BGM is set.
    engine::AudioSource* BgmAudioSource() const;
    // A free pooled source prepared with the clip, the channel's group and the loop flag, not
    // played; null when every source plays. It counts as free until the caller plays it.
    [[deprecated(
        "A game that wants to handle audio sources directly is better served by a sound manager "
        "of its own.")]] engine::AudioSource*
    CreateAudioSource(std::shared_ptr<const engine::AudioClip> clip, AudioChannel channel,
                      bool loop);

    int MaxSimultaneousPlayCount() const { return _maxSimultaneousPlayCount; }
    // The pooled sources in creation order.
    std::vector<engine::AudioSource*> PooledSources() const;

  private:
    class AudioSourceWrapper;

    AudioSourceWrapper* AcquireSource();
    AudioSourceWrapper* PrepareSource(std::shared_ptr<const engine::AudioClip> clip,
                                      AudioChannel channel, bool loop);
    engine::Task<> FadeIn(AudioSourceWrapper& audioSource, float fadeTime);
    engine::Task<> FadeOut(AudioSourceWrapper& audioSource, float fadeTime);
    void ClampPlayCount();

    int _maxSimultaneousPlayCount = 16;
    AudioSourceWrapper* bgm = nullptr;
    std::vector<std::unique_ptr<AudioSourceWrapper>> sources;
};

// Registers SimpleAudioManager with the component registry.
void RegisterAudioManagerComponents();

}  // namespace OrvFramework::Fw
