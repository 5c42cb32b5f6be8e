/*
 * Turns the bytes of a WAVE file into interleaved float samples. Decode runs three stages in a
 * fixed order: FindChunks locates the format and data bodies, ReadFormat parses and validates the
 * first, and DecodeSamples converts the second. Each stage relies on the checks of the one before,
 * since the low-level readers do no bounds checks themselves. The first stage to fail writes the
 * error text and ends the decoding.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kBasicFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kSubFormatOffset = 24;
// The sub-format GUID of an extensible header is the format code followed by these bytes.
constexpr std::uint8_t kSubFormatGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

using Bytes = std::span<const std::uint8_t>;

// Offsets count from the start of the whole buffer. FindChunks fills one in only after checking
// that the body lies within the buffer, so later stages compare against size alone.
struct Chunk {
    std::size_t offset = 0;  // of the body
    std::size_t size = 0;
};

// The header fields as stored, except that code holds the sub-format's code once ReadSubFormat has
// handled an extensible header.
struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Callers check bounds before reading.
std::uint16_t ReadU16(Bytes bytes, std::size_t at) {
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(Bytes bytes, std::size_t at) {
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Compares exactly four bytes, so the tag must have four characters and four bytes must be present
// at the offset.
bool HasTag(Bytes bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

std::string TagText(Bytes bytes, std::size_t at) {
    std::string text(reinterpret_cast<const char*>(bytes.data() + at), 4);
    for (char& c : text) {
        // Keeps binary junk out of error messages. Bytes above 0x7e fail one of the two tests
        // whether char is signed or not.
        if (c < 0x20 || c > 0x7e) {
            c = '?';
        }
    }
    return text;
}

// The end of the RIFF chunk, which may be before the end of the file when something is
// appended after it; a size past the end of the file is left to the chunk checks.
std::size_t RiffEnd(Bytes bytes) {
    // The declared size leaves out the tag and the size field, hence the eight bytes added. The
    // sum is 64-bit so that a declared 0xFFFFFFFF cannot wrap round to a small number.
    const std::uint64_t declared = std::uint64_t{ReadU32(bytes, 4)} + kChunkHeaderBytes;
    return static_cast<std::size_t>(std::min<std::uint64_t>(declared, bytes.size()));
}

bool FindChunks(Bytes bytes, std::optional<Chunk>& format, std::optional<Chunk>& data,
                std::string& error) {
    if (bytes.size() < kRiffHeaderBytes) {
        error = fmt::format("too short for a RIFF header ({} bytes)", bytes.size());
        return false;
    }
    if (!HasTag(bytes, 0, "RIFF")) {
        error = "not a RIFF file";
        return false;
    }
    if (!HasTag(bytes, 8, "WAVE")) {
        error = "not a WAVE file";
        return false;
    }
    const std::size_t end = RiffEnd(bytes);
    std::size_t at = kRiffHeaderBytes;
    // Stops as soon as both chunks are known, so nothing after them is checked. They may come in
    // either order, other chunks are skipped, and the first of each kind wins.
    while (at < end && !(format && data)) {
        if (end - at < kChunkHeaderBytes) {
            error = fmt::format("truncated chunk header at byte {}", at);
            return false;
        }
        const std::size_t body = at + kChunkHeaderBytes;
        const std::size_t size = ReadU32(bytes, at + 4);
        // Compared by subtraction, because body + size could overflow where size_t is 32 bits
        // wide. The header check above guarantees that body is not past end.
        if (size > end - body) {
            error = fmt::format("truncated '{}' chunk: declares {} bytes, {} present",
                                TagText(bytes, at), size, end - body);
            return false;
        }
        if (!format && HasTag(bytes, at, "fmt ")) {
            format = Chunk{body, size};
        } else if (!data && HasTag(bytes, at, "data")) {
            data = Chunk{body, size};
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is harmless.
        at = body + size + (size & 1u);
    }
    if (!format) {
        error = "no 'fmt ' chunk";
        return false;
    }
    if (!data) {
        error = "no 'data' chunk";
        return false;
    }
    return true;
}

bool ReadSubFormat(Bytes bytes, Chunk chunk, Format& format, std::string& error) {
    if (chunk.size < kExtensibleFormatBytes) {
        error = fmt::format("extensible 'fmt ' chunk too short ({} bytes)", chunk.size);
        return false;
    }
    // The GUID takes 16 bytes from offset 24, which is why 40 bytes are required. Its first two
    // are the format code, and the other 14 must match the fixed tail.
    const std::size_t guid = chunk.offset + kSubFormatOffset;
    if (std::memcmp(bytes.data() + guid + 2, kSubFormatGuidTail, sizeof kSubFormatGuidTail) != 0) {
        error = "unsupported extensible sub-format";
        return false;
    }
    // Replaces the extensible code, so that CheckFormat and DecodeSample deal with the plain codes
    // only. A sub-format that is neither PCM nor float is turned down by CheckFormat.
    format.code = ReadU16(bytes, guid);
    return true;
}

// What passes here has a positive block align and a sample width that DecodeSample handles;
// DecodeSamples divides by both without checking again.
bool CheckFormat(const Format& format, std::string& error) {
    if (format.code != kFormatPcm && format.code != kFormatFloat) {
        error =
            fmt::format("unsupported sample format {} (integer PCM or float only)", format.code);
        return false;
    }
    const bool bitsOk = format.code == kFormatFloat ? format.bits == 32
                                                    : (format.bits == 8 || format.bits == 16 ||
                                                       format.bits == 24 || format.bits == 32);
    if (!bitsOk) {
        error = fmt::format("unsupported {}-bit {} samples", format.bits,
                            format.code == kFormatFloat ? "float" : "integer");
        return false;
    }
    if (format.channels < 1 || format.channels > AudioClip::kMaxChannels) {
        error = fmt::format("unsupported channel count {} (mono or stereo only)", format.channels);
        return false;
    }
    if (format.sampleRate < 1 || format.sampleRate > AudioClip::kMaxSampleRate) {
        error = fmt::format("unsupported sample rate {} Hz", format.sampleRate);
        return false;
    }
    // For 16-bit stereo, 2 * 16 / 8 gives 4 bytes per frame. DecodeSamples steps through the data
    // as tightly packed samples, so a padded frame layout must be refused.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = fmt::format("block align {} does not match {} channel(s) of {} bits",
                            format.blockAlign, format.channels, format.bits);
        return false;
    }
    return true;
}

bool ReadFormat(Bytes bytes, Chunk chunk, Format& format, std::string& error) {
    if (chunk.size < kBasicFormatBytes) {
        error = fmt::format("'fmt ' chunk too short ({} bytes)", chunk.size);
        return false;
    }
    const std::size_t at = chunk.offset;
    format.code = ReadU16(bytes, at);
    // Channels, block align and bits are 16-bit fields, so they fit an int without a sign problem.
    // The four bytes at offset 8 are not read.
    format.channels = ReadU16(bytes, at + 2);
    format.sampleRate = ReadU32(bytes, at + 4);
    format.blockAlign = ReadU16(bytes, at + 12);
    format.bits = ReadU16(bytes, at + 14);
    if (format.code == kFormatExtensible && !ReadSubFormat(bytes, chunk, format, error)) {
        return false;
    }
    return CheckFormat(format, error);
}

float DecodeSample(Bytes bytes, std::size_t at, const Format& format) {
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes 0.0 and
            // 255 about 0.992.
            return (static_cast<float>(bytes[at]) - 128.0f) / 128.0f;
        case 16:
            // The cast to a signed type restores the sign: 0x8000 is -32768 and becomes -1.0.
            return static_cast<float>(static_cast<std::int16_t>(ReadU16(bytes, at))) / 32768.0f;
        case 24: {
            std::int32_t value =
                static_cast<std::int32_t>(bytes[at]) | (bytes[at + 1] << 8) | (bytes[at + 2] << 16);
            // Extends the sign of a 24-bit value by hand: 0xFFFFFF is 16777215, and taking away
            // 16777216 gives -1.
            if ((value & 0x800000) != 0) {
                value -= 0x1000000;
            }
            return static_cast<float>(value) / 8388608.0f;
        }
        default: {
            const std::uint32_t raw = ReadU32(bytes, at);
            if (format.code == kFormatPcm) {
                // The largest positive value rounds up to 2147483648 as a float, so it becomes
                // exactly 1.0 and still stays in range.
                return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
            }
            const float value = std::bit_cast<float>(raw);
            // A non-finite sample would poison the whole mix, so it becomes silence; a finite
            // one past full scale is held at full scale, as integer samples are by their width.
            return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
    }
}

bool DecodeSamples(Bytes bytes, Chunk data, const Format& format, std::vector<float>& samples,
                   std::string& error) {
    // Checked before samples is touched, so a refused chunk leaves the output as it was.
    if (data.size % static_cast<std::size_t>(format.blockAlign) != 0) {
        error = fmt::format("'data' chunk of {} bytes is not a whole number of {}-byte frames",
                            data.size, format.blockAlign);
        return false;
    }
    const std::size_t sampleBytes = static_cast<std::size_t>(format.bits / 8);
    // Counts single samples, not frames: 8 bytes of 16-bit stereo give 4 samples, or 2 frames. An
    // empty data chunk gives no samples and still succeeds.
    samples.resize(data.size / sampleBytes);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(bytes, data.offset + i * sampleBytes, format);
    }
    return true;
}

}  // namespace

bool WavDecoder::Decode(std::span<const std::uint8_t> bytes, Pcm& out, std::string& error) {
    std::optional<Chunk> formatChunk;
    std::optional<Chunk> dataChunk;
    Format format;
    // The short-circuit order matters: both optionals are dereferenced only after FindChunks has
    // succeeded, which means that both are set.
    if (!FindChunks(bytes, formatChunk, dataChunk, error) ||
        !ReadFormat(bytes, *formatChunk, format, error) ||
        !DecodeSamples(bytes, *dataChunk, format, out.samples, error)) {
        return false;
    }
    out.sampleRate = static_cast<int>(format.sampleRate);
    out.channels = format.channels;
    return true;
}

}  // namespace engine
