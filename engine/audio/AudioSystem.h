#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

// The process-wide audio engine: it owns the output device and mixes every playing voice,
// through its group chain, into 48000 Hz stereo float.
//
// Threading: the main thread calls everything but Mix; Mix runs on the device's own audio
// thread or, for the silent device, inside Update. Voice state is guarded by one lock,
// which Mix holds for one device buffer and every voice method holds briefly.
class AudioSystem {
  public:
    static constexpr int kOutputRate = 48000;
    static constexpr int kOutputChannels = 2;
    // Voices are chosen by priority once per block, and the silent device mixes in blocks.
    static constexpr int kMixBlockFrames = 512;
    static constexpr int kDefaultMaxAudibleVoices = 32;

    static AudioSystem& Instance();

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A new stopped voice with no clip and no group. It is mixed while it lives.
    std::unique_ptr<AudioVoice> CreateVoice();

    // The mixer that the engine offers by default; never null. Voices do not go through it:
    // each one goes through its own output group, so replacing the mixer leaves playing
    // voices on the groups they were given.
    const std::shared_ptr<AudioMixer>& Mixer() const { return mixer_; }
    // Null puts back a default mixer (AudioMixer::CreateDefault).
    void SetMixer(std::shared_ptr<AudioMixer> mixer);

    // How many voices are heard at once; the rest play silently (see AudioVoice). At least 0.
    int MaxAudibleVoices() const;
    void SetMaxAudibleVoices(int count);
    int PlayingVoiceCount() const;

    // Closes the current device, then mixes into the one `open` gives. Without a factory, or
    // when it gives none, the silent device: a factory that fails says why itself.
    void StartDevice(const AudioDeviceFactory& open);
    // Closes a real device and goes back to the silent one; call before shutting down what the
    // device runs on.
    void StopDevice();
    const AudioDevice& Device() const { return *device_; }

    // Once per frame with the real (unscaled) step: drives the silent device; nothing for a
    // device with its own clock.
    void Update(float realSeconds);

    // Back to a fresh run: every voice stopped (voices stay valid), the default mixer, the
    // default voice limit and a new silent device.
    void Reset();

    // Fills `out` with `frames` interleaved stereo frames of the mix and advances the voices.
    // Called by the device; tests call it to look at the output.
    void Mix(float* out, int frames);

  private:
    friend class AudioVoice;

    AudioSystem();
    void Register(AudioVoice* voice);
    void Unregister(AudioVoice* voice);
    std::uint64_t NextStartOrder() { return nextStartOrder_++; }
    void MixBlock(float* out, int frames);
    std::size_t CollectPlayingByImportance();

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::vector<AudioVoice*> voices_;
    std::vector<AudioVoice*> playing_;  // scratch of MixBlock; capacity kept >= voices_.size()
    int maxAudibleVoices_ = kDefaultMaxAudibleVoices;
    std::uint64_t nextStartOrder_ = 0;
    // Main thread only.
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
