/*
 * Measures how fast SeekableAesStream encrypts and decrypts over an in-memory stream, with plain
 * OpenSSL AES as the yardstick. Buffers, keys and streams are prepared before the timed loops, and
 * one iteration passes the whole of kTotal through the cipher. The stream is rewound at the start
 * of each pass, so every iteration covers the same bytes. The separate benchmarks give absolute
 * rates, and the last one interleaves both ciphers to give their ratio.
 */
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/ByteStream.h"
#include "framework/qel/SeekableAesStream.h"

// The encrypted stream against the library's own AES-128-ECB on the same bytes: the stream
// should reach at least half the raw rate, its extra work being the counter blocks, the XOR
// and the copy into the inner stream.

namespace {

using Bytes = std::vector<std::uint8_t>;

// 64 MiB, or 67,108,864 bytes. It must stay a multiple of 16, of each piece size used below, and
// small enough for the int length that OpenSSL takes.
constexpr std::size_t kTotal = std::size_t{64} << 20;
const Bytes kSalt{0x73, 0x61, 0x6c, 0x74, 0x00, 0x01, 0xfe, 0xff};
constexpr const char* kPassword = "bench password";

Bytes Filled(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps the low byte, so values wrap: index 8 gives 255 and index 9 gives 286 -
        // 256 = 30. The pattern repeats every 256 bytes.
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    return bytes;
}

// Owns one OpenSSL context, keyed once in the constructor, so that Encrypt times the bulk work
// without the key setup.
class RawEcb {
  public:
    RawEcb() : context_(EVP_CIPHER_CTX_new()) {
        const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        // The checks short-circuit, so a null context never reaches the calls after it; these
        // return 1 on success.
        if (context_ == nullptr ||
            EVP_EncryptInit_ex(context_, EVP_aes_128_ecb(), nullptr, key, nullptr) != 1 ||
            EVP_CIPHER_CTX_set_padding(context_, 0) != 1) {
            throw std::runtime_error("cannot prepare AES-128-ECB");
        }
    }
    ~RawEcb() { EVP_CIPHER_CTX_free(context_); }
    // A copy would hold the same context pointer, and both destructors would free it.
    RawEcb(const RawEcb&) = delete;
    RawEcb& operator=(const RawEcb&) = delete;

    // The input must be whole 16-byte blocks and out at least as long. With padding off, a single
    // update then writes as many bytes as it reads and needs no final call. ECB carries nothing
    // from block to block, so the context can be reused for each pass.
    void Encrypt(const Bytes& in, Bytes& out) {
        int written = 0;
        EVP_EncryptUpdate(context_, out.data(), &written, in.data(), static_cast<int>(in.size()));
    }

  private:
    EVP_CIPHER_CTX* context_;
};

// The piece size must divide data.size(), because each call asks for a full piece and a shorter
// tail would be overrun. At 4 KiB the loop makes 16,384 writes, at 1 MiB only 64.
void WriteThrough(OrvFramework::Qel::SeekableAesStream& stream, const Bytes& data,
                  std::size_t piece) {
    stream.SetPosition(0);
    for (std::size_t done = 0; done < data.size(); done += piece) {
        stream.Write(data, done, piece);
    }
}

void ReadThrough(OrvFramework::Qel::SeekableAesStream& stream, Bytes& data, std::size_t piece) {
    stream.SetPosition(0);
    for (std::size_t done = 0; done < data.size(); done += piece) {
        benchmark::DoNotOptimize(stream.Read(data, done, piece));
    }
}

void BM_RawAes128Ecb(benchmark::State& state) {
    RawEcb cipher;
    const Bytes in = Filled(kTotal);
    Bytes out(kTotal);
    for (auto _ : state) {
        cipher.Encrypt(in, out);
        // Together these two make the compiler treat the output as used, so the encryption cannot
        // be dropped.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_RawAes128Ecb)->Unit(benchmark::kMillisecond);

void BM_SeekableAesStreamWrite(benchmark::State& state) {
    const auto piece = static_cast<std::size_t>(state.range(0));
    // Already kTotal bytes long, so the writes replace data instead of growing the buffer. The
    // braces matter: with parentheses this line would declare a function.
    engine::MemoryStream inner{Bytes(kTotal)};
    OrvFramework::Qel::SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes data = Filled(kTotal);
    for (auto _ : state) {
        WriteThrough(stream, data, piece);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}
// The total stays the same while the number of calls changes, so the difference between these
// sizes shows the cost per call.
BENCHMARK(BM_SeekableAesStreamWrite)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_SeekableAesStreamRead(benchmark::State& state) {
    const auto piece = static_cast<std::size_t>(state.range(0));
    // The fill pattern stands in as ciphertext. What it decrypts to is never looked at, only the
    // time it takes.
    engine::MemoryStream inner(Filled(kTotal));
    OrvFramework::Qel::SeekableAesStream stream(inner, kPassword, kSalt);
    Bytes data(kTotal);
    for (auto _ : state) {
        ReadThrough(stream, data, piece);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_SeekableAesStreamRead)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so that the ratio is not skewed by the machine's state.
void BM_SeekableAesStreamVersusRawEcb(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::size_t piece = 64 << 10;
    RawEcb cipher;
    engine::MemoryStream inner{Bytes(kTotal)};
    OrvFramework::Qel::SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes data = Filled(kTotal);
    Bytes out(kTotal);

    Clock::duration raw{};
    Clock::duration wrapped{};
    for (auto _ : state) {
        const auto start = Clock::now();
        cipher.Encrypt(data, out);
        benchmark::ClobberMemory();
        // One reading ends the raw span and starts the stream's, so no time falls between the two.
        const auto middle = Clock::now();
        WriteThrough(stream, data, piece);
        benchmark::ClobberMemory();
        raw += middle - start;
        wrapped += Clock::now() - middle;
    }
    const double mib = static_cast<double>(state.iterations()) * (kTotal >> 20);
    const double rawSeconds = std::chrono::duration<double>(raw).count();
    const double streamSeconds = std::chrono::duration<double>(wrapped).count();
    // Both sides process the same amount, so it cancels out of the ratio. Ten iterations are 640
    // MiB: 0.2 s raw and 0.32 s through the stream give 3200 and 2000 MiB/s, a ratio of 0.625.
    state.counters["raw_MiB_per_s"] = mib / rawSeconds;
    state.counters["stream_MiB_per_s"] = mib / streamSeconds;
    state.counters["stream_over_raw"] = rawSeconds / streamSeconds;
}
// The reported time per iteration covers both ciphers together; the counters hold the comparison.
BENCHMARK(BM_SeekableAesStreamVersusRawEcb)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
