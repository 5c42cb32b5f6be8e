/*
 * Turns WAV files, WAV bytes or ready-made samples into immutable shared clips. LoadWav reads the
 * file and hands its bytes to DecodeWav, which decodes them and passes the samples on to
 * FromSamples, where the format is checked and the clip is built. The first step that fails ends
 * the chain with a null clip and a reason.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Anything larger is not a sound effect or a music track of a phone game; refusing it early
// keeps a corrupt size field from asking for gigabytes.
constexpr std::uintmax_t kMaxWavFileBytes = 256u * 1024u * 1024u;

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    std::error_code code;
    // The error_code overload reports a missing file through `code` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = fmt::format("cannot open {}: {}", path.string(), code.message());
        return false;
    }
    // Tested before the resize below, so an oversized file costs no allocation.
    if (size > kMaxWavFileBytes) {
        error = fmt::format("{}: file is too large for a sound ({} bytes)", path.string(), size);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    // A file that shrank after it was measured gives a short read, which fails here too.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()))) {
        error = fmt::format("cannot read {}", path.string());
        return false;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {}

AudioClipResult AudioClip::LoadWav(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error)) {
        return {nullptr, std::move(error)};
    }
    AudioClipResult result = DecodeWav(bytes, path.stem().string());
    if (!result) {
        // DecodeWav sees only the stem, so the path is added here; ReadWholeFile puts it in its
        // own messages.
        result.error = fmt::format("{}: {}", path.string(), result.error);
    }
    return result;
}

AudioClipResult AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, std::string name) {
    WavDecoder::Pcm pcm;
    std::string error;
    if (!WavDecoder::Decode(bytes, pcm, error)) {
        return {nullptr, std::move(error)};
    }
    return FromSamples(std::move(name), pcm.sampleRate, pcm.channels, std::move(pcm.samples));
}

AudioClipResult AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                       std::vector<float> interleaved) {
    // Has to come before the modulo below, which would divide by zero for 0 channels.
    if (channels < 1 || channels > kMaxChannels) {
        return {nullptr,
                fmt::format("unsupported channel count {} (mono or stereo only)", channels)};
    }
    if (sampleRate < 1 || sampleRate > kMaxSampleRate) {
        return {nullptr, fmt::format("unsupported sample rate {} Hz", sampleRate)};
    }
    // Five stereo samples leave 5 % 2 = 1 over and fail; no samples at all pass and give a clip of
    // zero length.
    if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
        return {nullptr, fmt::format("{} samples are not a whole number of {}-channel frames",
                                     interleaved.size(), channels)};
    }
    // The constructor is private, so std::make_shared could not call it.
    return {std::shared_ptr<const AudioClip>(
                new AudioClip(std::move(name), sampleRate, channels, std::move(interleaved))),
            {}};
}

}  // namespace engine
