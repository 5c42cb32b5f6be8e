#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ByteStream.h"

namespace OrvFramework::Qel {

// A stream that keeps its bytes encrypted in an inner stream: what is written is encrypted on
// the way in, what is read is decrypted on the way out. The cipher is AES-128 in a counter mode
// whose keystream depends only on the byte's position in the inner stream, so the stream can
// seek freely and read or write any range, in pieces of any size.
//
// The key is the first 16 bytes of PBKDF1 (SHA-1, 100 rounds) over the password's UTF-8 bytes
// followed by the salt. The byte at inner position p is XORed with byte p mod 16 of the AES
// encryption of counter block (p div 16) + 1; a counter block holds its number as a signed
// 64-bit little-endian integer in bytes 0..7 and zeros in bytes 8..15.
//
// Write never changes the caller's buffer: it encrypts into the stream's own scratch space and
// writes that, so a failed write retried with the same buffer still writes ciphertext. Read
// decrypts in place: the whole requested range of the buffer is processed, also past the bytes
// actually read, which then mean nothing. Read and Write ask the inner stream for its position
// first; an inner stream that cannot tell fails them before anything is read or written.
// Everything else is forwarded to the inner stream unchanged.
//
// The key is kept only inside the cipher's own state, which is wiped when the stream closes.
// One thread at a time.
class SeekableAesStream final : public engine::ByteStream {
  public:
    // The inner stream is borrowed and must outlive this one.
    SeekableAesStream(engine::ByteStream& inner, std::string_view password,
                      std::span<const std::uint8_t> salt);
    // The inner stream is owned and deleted with this one.
    SeekableAesStream(std::unique_ptr<engine::ByteStream> inner, std::string_view password,
                      std::span<const std::uint8_t> salt);
    ~SeekableAesStream() override;

    // When true (the default), closing this stream also closes the inner one.
    bool DisposeInner() const { return disposeInner_; }
    void SetDisposeInner(bool disposeInner) { disposeInner_ = disposeInner; }

    bool CanRead() const override;
    bool CanSeek() const override;
    bool CanWrite() const override;

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, engine::SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset,
                     std::size_t count) override;
    void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
               std::size_t count) override;
    void Flush() override;

    // Wipes the cipher, then closes the inner stream when DisposeInner() is true.
    void Close() override;

  private:
    class Keystream;

    engine::ByteStream& Inner() const;
    // Room for count bytes of ciphertext.
    std::uint8_t* Scratch(std::size_t count);
    // A one-off large write does not keep its buffer for the stream's whole life.
    void TrimScratch();

    std::unique_ptr<engine::ByteStream> owned_;
    engine::ByteStream* inner_ = nullptr;
    std::unique_ptr<Keystream> keystream_;
    std::vector<std::uint8_t> scratch_;
    bool disposeInner_ = true;
    bool closed_ = false;
};

}  // namespace OrvFramework::Qel
