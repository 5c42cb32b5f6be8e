/*
 * Derives a key from password and salt, then XORs the data with a keystream computed from the
 * inner stream's position, so one operation both encrypts and decrypts. The constructor hands the
 * key to a Keystream and wipes its own copy. Read and Write take the inner position first and pass
 * it to Keystream::Apply: Read applies it in the caller's buffer after the inner read, Write in
 * scratch space before the inner write. Position and length live in the inner stream alone.
 * Forwarded calls, Read and Write go through Inner(), which throws once Close has destroyed the
 * keystream.
 */
#include "framework/qel/SeekableAesStream.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace OrvFramework::Qel {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kCacheLine = 64;
// Counts the first hash too, so the loop in DeriveKey runs 99 times. Another number gives another
// key, and data already written would no longer decrypt.
constexpr int kKeyDerivationRounds = 100;
// Counter blocks encrypted per library call: enough to pay for the call many times over, and
// short enough that the data of the run, fetched ahead while the cipher works, is still in
// the nearest cache when it is combined (the benchmark found 1 KiB runs fastest).
constexpr std::size_t kBlocksPerRun = 64;
// Scratch space beyond this is given back after the write that needed it.
constexpr std::size_t kScratchKept = std::size_t{1} << 20;

using Sha1Digest = std::array<unsigned char, 20>;

// Wiped when it goes, however the constructor ends.
template <std::size_t N>
struct SecretBytes {
    std::array<unsigned char, N> bytes{};
    SecretBytes() = default;
    // No copies: the bytes have one home and are handed around by reference.
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    // OPENSSL_cleanse rather than memset, because a compiler may drop a plain fill of memory that
    // is about to die.
    ~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

void Sha1(const unsigned char* data, std::size_t size, Sha1Digest& out) {
    static const unsigned char kNothing = 0;
    unsigned int written = 0;
    // An empty vector may give a null data pointer, so a size of 0 passes the address of a real
    // byte instead, which is not read.
    if (EVP_Digest(size != 0 ? data : &kNothing, size, out.data(), &written, EVP_sha1(), nullptr) !=
            1 ||
        written != out.size()) {
        throw std::runtime_error("SHA-1 digest failed while deriving the stream key");
    }
}

// PBKDF1: T1 = SHA-1(password || salt), Tn = SHA-1(Tn-1), the key is the first bytes of the
// last one.
void DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
               SecretBytes<kKeySize>& key) {
    struct Input {
        std::vector<unsigned char> bytes;
        ~Input() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    } input;
    // Reserved in full up front: growing during the inserts would move the password to a new block
    // and free the old one unwiped.
    input.bytes.reserve(password.size() + salt.size());
    input.bytes.insert(input.bytes.end(), password.begin(), password.end());
    input.bytes.insert(input.bytes.end(), salt.begin(), salt.end());

    SecretBytes<std::tuple_size_v<Sha1Digest>> digest;
    Sha1(input.bytes.data(), input.bytes.size(), digest.bytes);
    for (int round = 1; round < kKeyDerivationRounds; ++round) {
        // The hash goes to a separate array, so it does not write over its own input. A plain
        // array has no wiping destructor, hence the cleanse by hand.
        Sha1Digest next;
        Sha1(digest.bytes.data(), digest.bytes.size(), next);
        digest.bytes = next;
        OPENSSL_cleanse(next.data(), next.size());
    }
    // Keeps bytes 0..15 of the 20-byte digest; the last 4 go unused.
    std::copy_n(digest.bytes.begin(), kKeySize, key.bytes.begin());
}

// Writes the low byte first whatever the host's byte order: 258 becomes 2, 1, then six zeros.
void PutBlockNumber(std::uint8_t* block, std::int64_t number) {
    auto bits = static_cast<std::uint64_t>(number);
    for (int i = 0; i < 8; ++i) {
        block[i] = static_cast<std::uint8_t>(bits);
        bits >>= 8;
    }
}

// Called while the delegating constructor's arguments are built, so a null pointer throws before
// anything is dereferenced.
engine::ByteStream& Required(const std::unique_ptr<engine::ByteStream>& inner) {
    if (inner == nullptr) {
        throw std::invalid_argument("an encrypted stream needs an inner stream");
    }
    return *inner;
}

}  // namespace

// AES-128-ECB over runs of counter blocks, and the XOR of the result into the data.
class SeekableAesStream::Keystream {
  public:
    explicit Keystream(const SecretBytes<kKeySize>& key) : context_(EVP_CIPHER_CTX_new()) {
        // Padding is turned off because the input is whole blocks and no final call is made.
        if (context_ == nullptr ||
            EVP_EncryptInit_ex(context_, EVP_aes_128_ecb(), nullptr, key.bytes.data(), nullptr) !=
                1 ||
            EVP_CIPHER_CTX_set_padding(context_, 0) != 1) {
            // A constructor that throws gets no destructor call, so the context is freed here.
            // Freeing null is allowed, which covers a failed allocation.
            EVP_CIPHER_CTX_free(context_);
            throw std::runtime_error("cannot prepare the AES-128 cipher of the stream");
        }
        counters_.fill(0);
    }
    ~Keystream() {
        EVP_CIPHER_CTX_free(context_);
        OPENSSL_cleanse(keystream_.data(), keystream_.size());
    }
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;

    // target[i] = source[i] XOR the keystream byte of stream position position + i. source and
    // target may be the same bytes.
    void Apply(const std::uint8_t* source, std::uint8_t* target, std::size_t count,
               std::int64_t position) {
        if (count == 0) {
            return;
        }
        if (position < 0) {
            throw engine::StreamError("the inner stream reported a negative position");
        }
        // Block numbers start at 1. Position 20 lies in block 20 / 16 + 1 = 2, at key byte 4; for
        // 30 bytes, wanted is 34, blocks is 3 and usable is min(48 - 4, 30) = 30, so one run does
        // it.
        std::int64_t blockNumber = position / static_cast<std::int64_t>(kBlockSize) + 1;
        std::size_t keyPosition = static_cast<std::size_t>(position) % kBlockSize;
        std::size_t done = 0;
        while (done < count) {
            const std::size_t wanted = keyPosition + (count - done);
            const std::size_t blocks =
                std::min((wanted + kBlockSize - 1) / kBlockSize, kBlocksPerRun);
            // A first run starting inside a block loses keyPosition bytes: from position 20 with
            // 2000 bytes, 64 blocks give 1024 - 4 = 1020 usable bytes. The next run starts at
            // block 66 and covers the other 980 with 62 blocks.
            const std::size_t usable = std::min(blocks * kBlockSize - keyPosition, count - done);
            // The data of this run arrives from memory while the cipher works on the counters.
            Prefetch(source + done, usable);
            EncryptCounters(blockNumber, blocks);
            XorInto(source + done, target + done, keystream_.data() + keyPosition, usable);
            done += usable;
            blockNumber += static_cast<std::int64_t>(blocks);
            // A run that is not the last ends on a block boundary, so later runs start at key byte
            // 0.
            keyPosition = 0;
        }
    }

  private:
    static void Prefetch(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; i += kCacheLine) {
            __builtin_prefetch(bytes + i);
        }
    }

    void EncryptCounters(std::int64_t firstNumber, std::size_t blocks) {
        for (std::size_t i = 0; i < blocks; ++i) {
            // Bytes 8..15 stay zero from construction.
            PutBlockNumber(counters_.data() + i * kBlockSize,
                           firstNumber + static_cast<std::int64_t>(i));
        }
        int written = 0;
        // ECB carries nothing over between calls, so one context serves runs at any position, in
        // any order. The size is at most 1024 bytes, well within an int.
        if (EVP_EncryptUpdate(context_, keystream_.data(), &written, counters_.data(),
                              static_cast<int>(blocks * kBlockSize)) != 1 ||
            written != static_cast<int>(blocks * kBlockSize)) {
            throw std::runtime_error("AES-128 encryption of the stream's counter blocks failed");
        }
    }

    // Word by word where it can, so that the compiler can keep it wide.
    static void XorInto(const std::uint8_t* source, std::uint8_t* target, const std::uint8_t* key,
                        std::size_t count) {
        std::size_t i = 0;
        // memcpy allows any alignment, which matters since the key may start inside a block. Each
        // word is loaded before it is stored, so source and target may be the same. For 30 bytes,
        // three words cover 24 and the loop below does the last 6.
        for (; i + 8 <= count; i += 8) {
            std::uint64_t data;
            std::uint64_t pad;
            std::memcpy(&data, source + i, 8);
            std::memcpy(&pad, key + i, 8);
            data ^= pad;
            std::memcpy(target + i, &data, 8);
        }
        for (; i < count; ++i) {
            target[i] = static_cast<std::uint8_t>(source[i] ^ key[i]);
        }
    }

    EVP_CIPHER_CTX* context_;
    std::array<std::uint8_t, kBlocksPerRun * kBlockSize> counters_;
    std::array<std::uint8_t, kBlocksPerRun * kBlockSize> keystream_{};
};

SeekableAesStream::SeekableAesStream(engine::ByteStream& inner, std::string_view password,
                                     std::span<const std::uint8_t> salt)
    : inner_(&inner) {
    // Lives only for this constructor; its destructor wipes it, also when DeriveKey or the
    // Keystream throws.
    SecretBytes<kKeySize> key;
    DeriveKey(password, salt, key);
    keystream_ = std::make_unique<Keystream>(key);
}

SeekableAesStream::SeekableAesStream(std::unique_ptr<engine::ByteStream> inner,
                                     std::string_view password, std::span<const std::uint8_t> salt)
    : SeekableAesStream(Required(inner), password, salt) {
    // Ownership moves only after the delegated constructor has succeeded. If that throws, the
    // parameter still holds the inner stream and deletes it.
    owned_ = std::move(inner);
}

SeekableAesStream::~SeekableAesStream() {
    // Runs before the members are destroyed, so an owned inner stream still exists when Close
    // reaches it.
    Close();
}

engine::ByteStream& SeekableAesStream::Inner() const {
    if (closed_) {
        throw engine::StreamError("the encrypted stream is closed");
    }
    return *inner_;
}

bool SeekableAesStream::CanRead() const {
    return !closed_ && inner_->CanRead();
}
bool SeekableAesStream::CanSeek() const {
    return !closed_ && inner_->CanSeek();
}
bool SeekableAesStream::CanWrite() const {
    return !closed_ && inner_->CanWrite();
}

std::int64_t SeekableAesStream::Length() const {
    return Inner().Length();
}
std::int64_t SeekableAesStream::Position() const {
    return Inner().Position();
}
void SeekableAesStream::SetPosition(std::int64_t position) {
    Inner().SetPosition(position);
}
std::int64_t SeekableAesStream::Seek(std::int64_t offset, engine::SeekOrigin origin) {
    return Inner().Seek(offset, origin);
}
void SeekableAesStream::SetLength(std::int64_t length) {
    Inner().SetLength(length);
}
void SeekableAesStream::Flush() {
    Inner().Flush();
}

std::size_t SeekableAesStream::Read(std::span<std::uint8_t> buffer, std::size_t offset,
                                    std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    engine::ByteStream& inner = Inner();
    // Taken before the read, which moves the inner position: the keystream must match where the
    // bytes began.
    const std::int64_t position = inner.Position();
    const std::size_t read = inner.Read(buffer, offset, count);
    std::uint8_t* bytes = buffer.data() + offset;
    keystream_->Apply(bytes, bytes, count, position);
    return read;
}

void SeekableAesStream::Write(std::span<const std::uint8_t> buffer, std::size_t offset,
                              std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    engine::ByteStream& inner = Inner();
    const std::int64_t position = inner.Position();
    // Valid until scratch_ next changes size, so the trim has to wait until the inner write is
    // over, on the failing path too.
    std::uint8_t* ciphertext = Scratch(count);
    keystream_->Apply(buffer.data() + offset, ciphertext, count, position);
    try {
        inner.Write(std::span<const std::uint8_t>(ciphertext, count), 0, count);
    } catch (...) {
        TrimScratch();
        throw;
    }
    TrimScratch();
}

std::uint8_t* SeekableAesStream::Scratch(std::size_t count) {
    // Only grows, so repeated writes of similar size reuse one buffer. Old contents do not matter,
    // as Apply overwrites all count bytes.
    if (scratch_.size() < count) {
        scratch_.resize(count);
    }
    return scratch_.data();
}

void SeekableAesStream::TrimScratch() {
    if (scratch_.size() > kScratchKept) {
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<std::uint8_t>().swap(scratch_);
    }
}

void SeekableAesStream::Close() {
    if (closed_) {
        return;
    }
    // Set before the work, so a second call, such as the destructor's after an explicit Close,
    // does nothing.
    closed_ = true;
    keystream_.reset();
    if (disposeInner_) {
        inner_->Close();
    }
}

}  // namespace OrvFramework::Qel
