/*
 * Assembles WAV data in layers: the Put functions append little-endian numbers and tags, Chunk and
 * FmtBody shape the parts, and Riff and Wav join them into a file. Nothing is checked for
 * consistency, so the same functions build valid files and deliberately wrong ones.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Builds WAV files byte by byte, so each test shows exactly what the decoder is given.
namespace wavbytes {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x1234 is stored as 34 12. Bits above the lower 16 are dropped.
inline void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Copies exactly four characters, so the tag needs at least that many; "fmt " carries its space
// for this reason.
inline void PutTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The size field counts the body without the pad byte. A body of 3 bytes declares 3 but takes 4 +
// 4 + 3 + 1 = 12 bytes.
inline Bytes Chunk(const char* tag, const Bytes& body, bool pad = true) {
    Bytes out;
    PutTag(out, tag);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

// Tests fill this by position, as in {3, 2, 32000, 32}, so the order of the fields must stay.
struct Format {
    std::uint16_t code = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 48000;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: the consistent value
    bool extensible = false;
};

inline Bytes FmtBody(const Format& f) {
    Bytes body;
    // Stereo at 24 bits gives 2 * 24 / 8 = 6 bytes per frame.
    const std::uint16_t align =
        f.blockAlign >= 0 ? static_cast<std::uint16_t>(f.blockAlign) : f.channels * f.bits / 8;
    // The extensible form puts its own marker here and moves the real code into the extension.
    PutU16(body, f.extensible ? 0xFFFE : f.code);
    PutU16(body, f.channels);
    PutU32(body, f.rate);
    PutU32(body, f.rate * align);
    PutU16(body, align);
    PutU16(body, f.bits);
    if (f.extensible) {
        // 22 bytes follow: 2 for valid bits, 4 for the mask, 2 for the code and 14 for the tail.
        PutU16(body, 22);      // extension size
        PutU16(body, f.bits);  // valid bits
        PutU32(body, 0);       // channel mask
        PutU16(body, f.code);
        const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        body.insert(body.end(), tail, tail + 14);
    }
    return body;
}

// The declared size covers "WAVE" and the chunks, but not the 8 bytes of tag and size before them.
// Chunks are copied as given, so a cut fragment can be passed too.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes payload;
    PutTag(payload, "WAVE");
    for (const Bytes& chunk : chunks) {
        payload.insert(payload.end(), chunk.begin(), chunk.end());
    }
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

inline Bytes Wav(const Format& format, const Bytes& data) {
    return Riff({Chunk("fmt ", FmtBody(format)), Chunk("data", data)});
}

inline Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    for (std::int16_t s : samples) {
        PutU16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

// Stores the bit pattern unchanged, so NaN and infinity reach the decoder as they are.
inline Bytes Float32(const std::vector<float>& samples) {
    Bytes out;
    for (float s : samples) {
        PutU32(out, std::bit_cast<std::uint32_t>(s));
    }
    return out;
}

}  // namespace wavbytes
