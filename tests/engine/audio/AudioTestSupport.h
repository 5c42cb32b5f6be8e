/*
 * Supplies clips with known samples, direct access to the mix, a device that records its lifetime
 * and a fixture for tests of the audio system. A test usually builds a clip, hands it to
 * PlayingVoice, and then moves time on through Update or MixFrames. Both routes advance the voices
 * of the one shared audio system, so their frames add up.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

namespace audiotest {

// Equal samples stay equal under interpolation, so the level heard does not depend on the clip's
// rate, and the levels of several voices simply add up.
inline std::shared_ptr<const engine::AudioClip> ConstantClip(float value, int rate,
                                                             std::int64_t frames,
                                                             int channels = 1) {
    auto result = engine::AudioClip::FromSamples(
        "constant", rate, channels,
        std::vector<float>(static_cast<std::size_t>(frames * channels), value));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

// Samples are interleaved, so their number must be a multiple of the channel count.
inline std::shared_ptr<const engine::AudioClip> ClipOf(int rate, int channels,
                                                       std::vector<float> samples) {
    auto result = engine::AudioClip::FromSamples("clip", rate, channels, std::move(samples));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

// Interleaved stereo output of the next `frames` frames of the mix.
inline std::vector<float> MixFrames(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * engine::AudioSystem::kOutputChannels);
    engine::AudioSystem::Instance().Mix(out.data(), frames);
    return out;
}

// Seconds of output that are exactly `frames` frames of the device.
inline float FramesAsSeconds(int frames) {
    // The cast keeps the division in floating point; 24000 frames at 48000 Hz give 0.5 s.
    return static_cast<float>(frames) / engine::AudioSystem::kOutputRate;
}

// A device of the host's that notes when it opens and closes.
class NotedDevice final : public engine::AudioDevice {
  public:
    // The device keeps a reference, so the vector must outlive it: the destructor still writes
    // "close".
    explicit NotedDevice(std::vector<std::string>& notes) : notes_(notes) {
        notes_.push_back("open");
    }
    ~NotedDevice() override { notes_.push_back("close"); }

    std::string_view Name() const override { return "noted"; }
    bool IsSilent() const override { return false; }
    // Pulls nothing from the mix, so time does not move voices on through this device.
    void Pump(float) override {}

  private:
    std::vector<std::string>& notes_;
};

// Every test starts from a fresh audio system with the silent device.
class AudioSystemTest : public ::testing::Test {
  protected:
    // The system outlives each test, so it is reset on both sides: no mixer, voice limit or
    // playing voice carries over.
    void SetUp() override { Audio().Reset(); }
    void TearDown() override { Audio().Reset(); }

    static engine::AudioSystem& Audio() { return engine::AudioSystem::Instance(); }

    // The clip is set before Play, because Play does nothing without one and a later change of
    // clip stops the voice. The caller must keep the returned pointer, since destroying the voice
    // takes it out of the mix.
    std::unique_ptr<engine::AudioVoice> PlayingVoice(
        std::shared_ptr<const engine::AudioClip> clip,
        std::shared_ptr<engine::AudioMixerGroup> group = {}) {
        auto voice = Audio().CreateVoice();
        voice->SetClip(std::move(clip));
        voice->SetOutputGroup(std::move(group));
        voice->Play();
        return voice;
    }
};

}  // namespace audiotest
