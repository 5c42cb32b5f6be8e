#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/SilentAudioDevice.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    // Never destroyed: voices owned by objects that outlive static destruction, and a device's
    // audio thread at exit, must still find it.
    static AudioSystem* const instance = new AudioSystem();
    return *instance;
}

AudioSystem::AudioSystem()
    : mixer_(AudioMixer::CreateDefault()), device_(std::make_unique<SilentAudioDevice>(*this)) {}

std::unique_ptr<AudioVoice> AudioSystem::CreateVoice() {
    std::unique_ptr<AudioVoice> voice(new AudioVoice(*this));
    Register(voice.get());
    return voice;
}

void AudioSystem::Register(AudioVoice* voice) {
    std::lock_guard lock(mutex_);
    voices_.push_back(voice);
    // Reserved here so that mixing never allocates.
    playing_.reserve(voices_.size());
}

void AudioSystem::Unregister(AudioVoice* voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void AudioSystem::SetMixer(std::shared_ptr<AudioMixer> mixer) {
    mixer_ = mixer ? std::move(mixer) : AudioMixer::CreateDefault();
}

int AudioSystem::MaxAudibleVoices() const {
    std::lock_guard lock(mutex_);
    return maxAudibleVoices_;
}

void AudioSystem::SetMaxAudibleVoices(int count) {
    std::lock_guard lock(mutex_);
    maxAudibleVoices_ = std::max(count, 0);
}

int AudioSystem::PlayingVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const AudioVoice* v) { return v->playing_; }));
}

void AudioSystem::StartDevice(const AudioDeviceFactory& open) {
    // The old device goes first: closing a device with its own thread waits for the callback
    // in progress, which needs the lock, so no lock is held here. Nor do two devices ever mix
    // at once.
    device_.reset();
    if (open) {
        device_ = open(*this);
    }
    if (!device_) {
        device_ = std::make_unique<SilentAudioDevice>(*this);
    }
}

void AudioSystem::StopDevice() {
    StartDevice({});
}

void AudioSystem::Update(float realSeconds) {
    device_->Pump(realSeconds);
}

void AudioSystem::Reset() {
    StopDevice();
    {
        std::lock_guard lock(mutex_);
        for (AudioVoice* voice : voices_) {
            voice->playing_ = false;
            voice->position_ = 0;
        }
        maxAudibleVoices_ = kDefaultMaxAudibleVoices;
        nextStartOrder_ = 0;
    }
    mixer_ = AudioMixer::CreateDefault();
}

void AudioSystem::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const int block = std::min(frames, kMixBlockFrames);
        MixBlock(out, block);
        out += static_cast<std::ptrdiff_t>(block) * kOutputChannels;
        frames -= block;
    }
}

void AudioSystem::MixBlock(float* out, int frames) {
    std::fill_n(out, static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
    const std::size_t audible = CollectPlayingByImportance();
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        if (i < audible) {
            playing_[i]->MixInto(out, frames);
        } else {
            playing_[i]->Advance(frames);
        }
    }
}

// Fills playing_ with the playing voices, the audible ones first, and gives their count.
std::size_t AudioSystem::CollectPlayingByImportance() {
    playing_.clear();
    for (AudioVoice* voice : voices_) {
        if (voice->playing_) {
            playing_.push_back(voice);
        }
    }
    const auto limit = static_cast<std::size_t>(maxAudibleVoices_);
    if (playing_.size() <= limit) {
        return playing_.size();
    }
    const auto moreImportant = [](const AudioVoice* a, const AudioVoice* b) {
        return a->priority_ != b->priority_ ? a->priority_ < b->priority_
                                            : a->startOrder_ < b->startOrder_;
    };
    std::partial_sort(playing_.begin(), playing_.begin() + static_cast<std::ptrdiff_t>(limit),
                      playing_.end(), moreImportant);
    return limit;
}

}  // namespace engine
