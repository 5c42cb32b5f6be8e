/*
 * Feeds WAV bytes built in memory or written to disk to the clip decoder and checks the samples,
 * or the reason for a refusal. Most tests run a table of cases, with a trace that names the
 * failing one. Successful decoding yields floats within -1 to 1, interleaved by channel; a failure
 * gives no clip and an error text, of which the tests match just a fragment. The last tests cover
 * loading by path and building clips straight from samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using engine::AudioClip;
using wavbytes::Bytes;
using wavbytes::Format;

// The data holds the raw bytes as stored, and the expected samples are interleaved, so their
// number is frames times channels.
struct FormatCase {
    const char* name;
    Format format;
    Bytes data;
    std::vector<float> expected;
};

TEST(WavDecoding, DecodesEverySupportedSampleFormat) {
    // Integers are divided by half their range. 8-bit samples are unsigned around 128, so 192
    // gives (192 - 128) / 128 = 0.5. The 24-bit bytes 00 00 C0 are low byte first and signed:
    // -4194304 / 8388608 = -0.5. The positive end stays just below 1, as in 32767 / 32768.
    const FormatCase cases[] = {
        {"8-bit unsigned mono",
         {1, 1, 22050, 8},
         {0, 128, 255, 192},
         {-1.0f, 0.0f, 127.0f / 128, 0.5f}},
        {"16-bit stereo",
         {1, 2, 44100, 16},
         wavbytes::Pcm16({-32768, 0, 16384, 32767}),
         {-1.0f, 0.0f, 0.5f, 32767.0f / 32768}},
        {"24-bit mono",
         {1, 1, 48000, 24},
         {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0x01, 0x00, 0x00},
         {-1.0f, 0.5f, -0.5f, 1.0f / 8388608}},
        {"32-bit integer mono",
         {1, 1, 48000, 32},
         {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40},
         {-1.0f, 0.5f}},
        {"32-bit float stereo, non-finite samples silenced",
         {3, 2, 32000, 32},
         {0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x40, 0xBF, 0x00, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x80,
          0x7F},
         {0.25f, -0.75f, 0.0f, 0.0f}},
        {"extensible 16-bit mono", {1, 1, 16000, 16, -1, true}, wavbytes::Pcm16({16384}), {0.5f}},
        {"extensible float mono", {3, 1, 16000, 32, -1, true}, {0x00, 0x00, 0x80, 0x3E}, {0.25f}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = AudioClip::DecodeWav(wavbytes::Wav(c.format, c.data), "clip");
        ASSERT_TRUE(result) << result.error;
        const AudioClip& clip = *result.clip;
        EXPECT_EQ(clip.SampleRate(), static_cast<int>(c.format.rate));
        EXPECT_EQ(clip.Channels(), c.format.channels);
        // The 16-bit stereo case has 4 samples, so 4 / 2 = 2 frames.
        EXPECT_EQ(clip.FrameCount(),
                  static_cast<std::int64_t>(c.expected.size()) / c.format.channels);
        EXPECT_DOUBLE_EQ(clip.LengthSeconds(),
                         static_cast<double>(clip.FrameCount()) / c.format.rate);
        // Exact equality works because the divisors are powers of two and the chosen samples fit a
        // float without rounding.
        EXPECT_EQ(std::vector<float>(clip.Samples().begin(), clip.Samples().end()), c.expected);
    }
}

TEST(WavDecoding, FloatSamplesStayWithinFullScale) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Finite values beyond full scale are clamped to -1 or 1, while infinities and NaN become 0.
    // The nextafter cases sit one float step either side of the limit: the step above 1 is pulled
    // back, the step below must come through unchanged.
    const struct {
        float stored;
        float decoded;
    } cases[] = {
        {4.0f, 1.0f},
        {-7.0f, -1.0f},
        {std::nextafter(1.0f, 2.0f), 1.0f},
        {std::nextafter(-1.0f, -2.0f), -1.0f},
        {kLargest, 1.0f},
        {-kLargest, -1.0f},
        {1.0f, 1.0f},
        {-1.0f, -1.0f},
        {std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 0.0f)},
        {-0.25f, -0.25f},
        {kInfinity, 0.0f},
        {-kInfinity, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto result = AudioClip::DecodeWav(
            wavbytes::Wav({3, 1, 8000, 32}, wavbytes::Float32({c.stored})), "clip");
        ASSERT_TRUE(result) << result.error;
        // Stops here on a wrong count, since the next line reads the first sample.
        ASSERT_EQ(result.clip->Samples().size(), 1u);
        EXPECT_EQ(result.clip->Samples()[0], c.decoded);
    }
}

TEST(WavDecoding, SkipsOtherChunksInAnyOrder) {
    const Format mono16{1, 1, 8000, 16};
    const Bytes data = wavbytes::Pcm16({16384, -16384});
    // The 3-byte LIST chunk takes 4 bytes with its pad; skipping just 3 would misread the next
    // tag. When data comes before fmt, the decoder has to remember where the samples are until it
    // knows their format.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"odd-sized chunk before fmt, with its pad byte",
         wavbytes::Riff({wavbytes::Chunk("LIST", {1, 2, 3}),
                         wavbytes::Chunk("fmt ", wavbytes::FmtBody(mono16)),
                         wavbytes::Chunk("data", data)})},
        {"data before fmt", wavbytes::Riff({wavbytes::Chunk("data", data),
                                            wavbytes::Chunk("fmt ", wavbytes::FmtBody(mono16))})},
        {"bytes appended after the RIFF chunk",
         [&] {
             Bytes file = wavbytes::Wav(mono16, data);
             // The RIFF size is left as it was, so these 5 bytes lie outside the declared content
             // and must be ignored. A fragment inside that content is an error, as the malformed
             // cases show.
             file.insert(file.end(), {'T', 'A', 'G', '!', 0xFF});
             return file;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = AudioClip::DecodeWav(c.file, "clip");
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(std::vector<float>(result.clip->Samples().begin(), result.clip->Samples().end()),
                  (std::vector<float>{0.5f, -0.5f}));
    }
}

TEST(WavDecoding, RejectsMalformedFilesWithAReason) {
    const Format mono16{1, 1, 48000, 16};
    // Three 16-bit samples are 6 bytes. That is one and a half stereo frames, which the "whole
    // number" case uses, and it is the size quoted in the truncation message.
    const Bytes data = wavbytes::Pcm16({1, 2, 3});
    const Bytes good = wavbytes::Wav(mono16, data);
    // Changes one byte in a copy of the valid file. Offset 0 is the start of "RIFF", and offset 8
    // the start of "WAVE", after the 4-byte tag and 4-byte size.
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        Bytes file = good;
        file[at] = value;
        return file;
    };
    const struct {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"empty", {}, "too short"},
        {"not RIFF", withByte(0, 'X'), "not a RIFF"},
        {"not WAVE", withByte(8, 'X'), "not a WAVE"},
        {"no fmt chunk", wavbytes::Riff({wavbytes::Chunk("data", data)}), "no 'fmt '"},
        {"no data chunk", wavbytes::Riff({wavbytes::Chunk("fmt ", wavbytes::FmtBody(mono16))}),
         "no 'data'"},
        {"fmt chunk too short",
         wavbytes::Riff({wavbytes::Chunk("fmt ", Bytes(14, 0)), wavbytes::Chunk("data", data)}),
         "too short"},
        {"compressed format", wavbytes::Wav({2, 1, 48000, 4}, data), "unsupported sample format 2"},
        {"12-bit integer", wavbytes::Wav({1, 1, 48000, 12}, data), "unsupported 12-bit"},
        {"64-bit float", wavbytes::Wav({3, 1, 48000, 64}, Bytes(16, 0)), "unsupported 64-bit"},
        {"three channels", wavbytes::Wav({1, 3, 48000, 16}, Bytes(6, 0)), "channel count 3"},
        {"zero channels", wavbytes::Wav({1, 0, 48000, 16}, data), "channel count 0"},
        {"zero rate", wavbytes::Wav({1, 1, 0, 16}, data), "sample rate 0"},
        {"block align mismatch", wavbytes::Wav({1, 1, 48000, 16, 4}, data), "block align 4"},
        {"data not whole frames", wavbytes::Wav({1, 2, 48000, 16}, data), "whole number"},
        {"data size past the end",
         [&] {
             Bytes file = good;
             // The samples are the last thing in the file, so two bytes less leave 4 of the
             // declared 6.
             file.resize(file.size() - 2);
             return file;
         }(),
         "truncated 'data' chunk: declares 6 bytes, 4 present"},
        {"chunk header cut short",
         [&] {
             // Riff counts these three bytes in its size, so they are taken as the start of a
             // chunk, but a chunk header needs 8.
             return wavbytes::Riff(
                 {wavbytes::Chunk("fmt ", wavbytes::FmtBody(mono16)), Bytes{'d', 'a', 't'}});
         }(),
         "truncated chunk header"},
        {"huge chunk size",
         [&] {
             // Declares 4294967295 bytes with 2 present. Adding such a size to an offset in 32
             // bits would wrap around and could pass a bounds check.
             return wavbytes::Riff({wavbytes::Chunk("fmt ", wavbytes::FmtBody(mono16)),
                                    Bytes{'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}});
         }(),
         "truncated 'data' chunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = AudioClip::DecodeWav(c.file, "clip");
        EXPECT_FALSE(result);
        // A refused file must leave the clip null as well as make the result false.
        EXPECT_EQ(result.clip, nullptr);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// Under AddressSanitizer this also proves that no cut of the file makes the decoder read
// past the bytes it was given.
TEST(WavDecoding, EveryTruncationIsAnError) {
    // Combines a padded odd chunk, an extensible fmt chunk and 4 frames of 6 bytes, so the cuts
    // fall inside many different parts.
    const Bytes file =
        wavbytes::Riff({wavbytes::Chunk("LIST", {7, 7, 7}),
                        wavbytes::Chunk("fmt ", wavbytes::FmtBody({1, 2, 44100, 24, -1, true})),
                        wavbytes::Chunk("data", Bytes(6 * 4, 0x11))});
    // The whole file has to decode first; otherwise the failures below could come from something
    // other than the cut.
    ASSERT_TRUE(AudioClip::DecodeWav(file, "clip"));
    for (std::size_t size = 0; size < file.size(); ++size) {
        // Each cut is a new vector holding just those bytes, so the decoder never has the rest of
        // the file behind them.
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        const auto result = AudioClip::DecodeWav(cut, "clip");
        EXPECT_FALSE(result) << "cut at " << size;
        EXPECT_FALSE(result.error.empty());
    }
}

// Gives each test its own temporary directory, named after the test, so tests with different names
// do not see each other's files. TearDown removes it with its contents.
class AudioClipFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orv-audio-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        const auto path = dir_ / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(AudioClipFiles, LoadsAFileAndNamesTheClipAfterItsStem) {
    const auto path =
        Write("jump.wav", wavbytes::Wav({1, 1, 8000, 16}, wavbytes::Pcm16({0, 16384})));
    const auto result = AudioClip::LoadWav(path);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.clip->Name(), "jump");
    EXPECT_EQ(result.clip->FrameCount(), 2);
}

TEST_F(AudioClipFiles, ErrorsNameTheFile) {
    // Four bytes are too few for a RIFF header. The error must put the file name before the
    // decoder's own reason.
    const auto broken = Write("broken.wav", {'R', 'I', 'F', 'F'});
    const auto brokenResult = AudioClip::LoadWav(broken);
    EXPECT_FALSE(brokenResult);
    EXPECT_NE(brokenResult.error.find("broken.wav: too short"), std::string::npos)
        << brokenResult.error;

    // Nothing was written under this name, so opening fails before any decoding, and the path
    // still has to appear in the error.
    const auto missingResult = AudioClip::LoadWav(dir_ / "missing.wav");
    EXPECT_FALSE(missingResult);
    EXPECT_NE(missingResult.error.find("cannot open"), std::string::npos) << missingResult.error;
    EXPECT_NE(missingResult.error.find("missing.wav"), std::string::npos);
}

TEST(AudioClipFromSamples, RejectsShapesTheMixerCannotPlay) {
    // Each case breaks one rule and keeps the others where it can: 6 samples are whole frames for
    // three channels, so the channel count alone is at fault. Three stereo samples leave half a
    // frame over.
    const struct {
        const char* name;
        int rate;
        int channels;
        std::size_t samples;
        const char* error;
    } cases[] = {
        {"three channels", 48000, 3, 6, "channel count 3"},
        {"no channels", 48000, 0, 0, "channel count 0"},
        {"zero rate", 0, 1, 4, "sample rate 0"},
        {"rate too high", 1000000, 1, 4, "sample rate 1000000"},
        {"half a stereo frame", 48000, 2, 3, "whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result =
            AudioClip::FromSamples("x", c.rate, c.channels, std::vector<float>(c.samples));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    // No samples at all is a valid clip of zero frames.
    EXPECT_TRUE(AudioClip::FromSamples("empty", 48000, 2, {}));
}

}  // namespace
