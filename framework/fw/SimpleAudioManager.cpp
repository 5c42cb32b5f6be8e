#include "framework/fw/SimpleAudioManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/FrameWait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace OrvFramework::Fw {
namespace {

// Game seconds since `start`, as a fraction of `span`, at most 1.
float Progress(double start, float span) {
    return std::min(static_cast<float>(engine::Time::GameTime() - start) / span, 1.0f);
}

}  // namespace

// One pooled source with the volume its caller asked for and the fade applied on top.
// Each time the pool hands it out it starts a new use; a fade remembers the use it was started
// for and leaves the source alone once that use is over.
class SimpleAudioManager::AudioSourceWrapper {
  public:
    explicit AudioSourceWrapper(engine::AudioSource& audioSource) : source(&audioSource) {}

    engine::AudioSource& Source() const { return *source; }
    std::uint64_t Use() const { return use; }

    float Volume() const { return volume; }
    void SetVolume(float value) {
        volume = value;
        Apply();
    }
    float Fade() const { return fade; }
    void SetFade(float value) {
        fade = value;
        Apply();
    }
    void Apply() { source->SetVolume(volume * fade); }

    // Back to a blank source for a new use.
    void Reset() {
        source->SetClip(nullptr);
        source->SetOutputGroup(nullptr);
        source->SetPlayOnCreation(false);
        source->SetLoop(false);
        source->SetPriority(DefaultPriority);
        volume = 1.0f;
        fade = 1.0f;
        Apply();
        ++use;
    }

  private:
    engine::AudioSource* source;
    float volume = 1.0f;
    float fade = 1.0f;
    std::uint64_t use = 0;
};

SimpleAudioManager::SimpleAudioManager() = default;
SimpleAudioManager::~SimpleAudioManager() = default;

std::vector<ManagerType> SimpleAudioManager::GetInstanceTypes() {
    std::vector<ManagerType> types = AudioManagerBase::GetInstanceTypes();
    types.push_back(ManagerType::Of<SimpleAudioManager>());
    return types;
}

void SimpleAudioManager::Fields(engine::FieldVisitor& visitor) {
    AudioManagerBase::Fields(visitor);
    visitor("_maxSimultaneousPlayCount", _maxSimultaneousPlayCount);
}

void SimpleAudioManager::Initialize(Context& context) {
    AudioManagerBase::Initialize(context);
    ClampPlayCount();
    sources.reserve(static_cast<std::size_t>(_maxSimultaneousPlayCount));
    for (int i = 0; i < _maxSimultaneousPlayCount; ++i) {
        auto& source = Owner().AddComponent<engine::AudioSource>();
        source.SetPlayOnCreation(false);
        sources.push_back(std::make_unique<AudioSourceWrapper>(source));
    }
    bgm = nullptr;
}

// The editor keeps the count within the range; a file can still hold anything.
void SimpleAudioManager::ClampPlayCount() {
    const int clamped =
        std::clamp(_maxSimultaneousPlayCount, kMinSimultaneousPlayCount, kMaxSimultaneousPlayCount);
    if (clamped != _maxSimultaneousPlayCount) {
        engine::Log::Error(fmt::format("_maxSimultaneousPlayCount {} is outside {}..{}; {} is used",
                                       _maxSimultaneousPlayCount, kMinSimultaneousPlayCount,
                                       kMaxSimultaneousPlayCount, clamped),
                           Owner().Name());
        _maxSimultaneousPlayCount = clamped;
    }
}

std::vector<engine::AudioSource*> SimpleAudioManager::PooledSources() const {
    std::vector<engine::AudioSource*> pooled;
    pooled.reserve(sources.size());
    for (const auto& wrapper : sources) {
        pooled.push_back(&wrapper->Source());
    }
    return pooled;
}

engine::AudioSource* SimpleAudioManager::BgmAudioSource() const {
    return bgm != nullptr ? &bgm->Source() : nullptr;
}

// The BGM's source is skipped even when it is silent (no clip), so that a sound effect never
// takes over the source that StopBgm will stop.
SimpleAudioManager::AudioSourceWrapper* SimpleAudioManager::AcquireSource() {
    for (const auto& wrapper : sources) {
        if (wrapper.get() != bgm && !wrapper->Source().IsPlaying()) {
            wrapper->Reset();
            return wrapper.get();
        }
    }
    return nullptr;
}

SimpleAudioManager::AudioSourceWrapper* SimpleAudioManager::PrepareSource(
    std::shared_ptr<const engine::AudioClip> clip, AudioChannel channel, bool loop) {
    AudioSourceWrapper* wrapper = AcquireSource();
    if (wrapper == nullptr) {
        return nullptr;
    }
    engine::AudioSource& source = wrapper->Source();
    source.SetClip(std::move(clip));
    const auto group = mixerGroups.find(channel);
    source.SetOutputGroup(group != mixerGroups.end() ? group->second : nullptr);
    source.SetLoop(loop);
    return wrapper;
}

void SimpleAudioManager::PlaySe(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    AudioSourceWrapper* wrapper = PrepareSource(std::move(clip), AudioChannel::Se, false);
    if (wrapper == nullptr) {
        return;
    }
    wrapper->SetVolume(volume);
    wrapper->Source().SetPriority(kSePriority);
    wrapper->Source().Play();
}

void SimpleAudioManager::PlayBgm(std::shared_ptr<const engine::AudioClip> clip, float fadeTime,
                                 float volume) {
    if (bgm != nullptr) {
        return;
    }
    bgm = PrepareSource(std::move(clip), AudioChannel::Bgm, true);
    if (bgm == nullptr) {
        return;
    }
    bgm->SetVolume(volume);
    if (fadeTime > 0.0f) {
        FadeIn(*bgm, fadeTime).Forget("SimpleAudioManager.FadeIn");
    }
    bgm->Source().Play();
}

engine::AudioSource* SimpleAudioManager::CreateAudioSource(
    std::shared_ptr<const engine::AudioClip> clip, AudioChannel channel, bool loop) {
    AudioSourceWrapper* wrapper = PrepareSource(std::move(clip), channel, loop);
    return wrapper != nullptr ? &wrapper->Source() : nullptr;
}

engine::Task<> SimpleAudioManager::StopBgm(float fadeTime) {
    if (bgm == nullptr) {
        co_return;
    }
    AudioSourceWrapper& stopping = *bgm;
    const std::uint64_t use = stopping.Use();
    if (fadeTime > 0.0f) {
        co_await FadeOut(stopping, fadeTime);
    }
    // Another StopBgm may have ended this BGM during the fade, and a newer PlayBgm may even
    // have started on the same source: only the use this call was made for is stopped.
    if (bgm == &stopping && stopping.Use() == use) {
        stopping.Source().Stop();
        bgm = nullptr;
    }
}

engine::Task<> SimpleAudioManager::FadeIn(AudioSourceWrapper& audioSource, float fadeTime) {
    const std::uint64_t use = audioSource.Use();
    audioSource.SetFade(0.0f);
    const double startTime = engine::Time::GameTime();
    while (true) {
        co_await engine::NextFrame(DestroyToken());
        if (audioSource.Use() != use) {
            co_return;
        }
        const float fade = Progress(startTime, fadeTime);
        if (fade >= 1.0f) {
            audioSource.SetFade(1.0f);
            co_return;
        }
        audioSource.SetFade(fade);
    }
}

engine::Task<> SimpleAudioManager::FadeOut(AudioSourceWrapper& audioSource, float fadeTime) {
    const std::uint64_t use = audioSource.Use();
    const double startTime = engine::Time::GameTime();
    while (true) {
        co_await engine::NextFrame(DestroyToken());
        if (audioSource.Use() != use) {
            co_return;
        }
        const float fade = 1.0f - Progress(startTime, fadeTime);
        if (fade <= 0.0f) {
            audioSource.SetFade(0.0f);
            co_return;
        }
        audioSource.SetFade(fade);
    }
}

void RegisterAudioManagerComponents() {
    engine::ComponentRegistry::Register<SimpleAudioManager>();
}

}  // namespace OrvFramework::Fw
