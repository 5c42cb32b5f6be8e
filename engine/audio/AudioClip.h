#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Outcome of making a clip: the clip, or the reason there is none.
struct AudioClipResult {
    std::shared_ptr<const AudioClip> clip;
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

// Decoded sound: interleaved float samples in -1..1 at the clip's own rate, mono or stereo.
// Immutable once made, so the audio thread can read it while the main thread shares it.
class AudioClip {
  public:
    static constexpr int kMaxChannels = 2;
    static constexpr int kMaxSampleRate = 384000;

    // Reads a RIFF/WAVE file: PCM 8 (unsigned), 16, 24 and 32-bit integers or 32-bit float,
    // one or two channels. The clip is named after the file's stem ("sounds/jump.wav" -> "jump").
    static AudioClipResult LoadWav(const std::filesystem::path& path);
    // Same, from bytes already in memory.
    static AudioClipResult DecodeWav(std::span<const std::uint8_t> bytes, std::string name);
    // A clip from samples made in code; fails on a bad rate or channel count, or when the
    // sample count is not a whole number of frames.
    static AudioClipResult FromSamples(std::string name, int sampleRate, int channels,
                                       std::vector<float> interleaved);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::int64_t FrameCount() const {
        return static_cast<std::int64_t>(samples_.size()) / channels_;
    }
    double LengthSeconds() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    std::span<const float> Samples() const { return samples_; }

  private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
