#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// RIFF/WAVE parsing. Every read is checked against the buffer, so a malformed or truncated
// file gives an error text and never reads past the end.
class WavDecoder {
  public:
    struct Pcm {
        int sampleRate = 0;
        int channels = 0;
        std::vector<float> samples;  // interleaved, -1..1
    };

    static bool Decode(std::span<const std::uint8_t> bytes, Pcm& out, std::string& error);
};

}  // namespace engine
