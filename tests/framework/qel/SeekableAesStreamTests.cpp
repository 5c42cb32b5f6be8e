/*
 * Checks a stream that encrypts what is written to an inner stream and decrypts what is read, by
 * XOR with an AES keystream chosen by position. Expected ciphertext comes from fixed keystream
 * blocks and not from the class under test. Two test streams stand in as the inner one: one can
 * fail and counts calls, the other accepts very large positions. The tests write at chosen
 * positions and compare the inner bytes, then read back, and finally cover failures, closing and
 * forwarded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ByteStream.h"
#include "framework/qel/SeekableAesStream.h"

namespace OrvFramework::Qel {
namespace {

using engine::ByteStream;
using engine::MemoryStream;
using engine::SeekOrigin;
using engine::StreamError;
using Bytes = std::vector<std::uint8_t>;

// Takes two digits per byte. The i + 1 bound means an odd last digit would be dropped silently.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Test data made outside this code base:
//   key = PBKDF1-SHA-1, 100 rounds, over "correct horse" || salt, first 16 bytes, from
//     python3: t = sha1(password + salt); 99 times t = sha1(t); t[:16].hex()
//     -> 7943cda31f288d9b60d4dffc32f88487
//   keystream block n = AES-128 of the counter block (n as 8 little-endian bytes, 8 zero
//     bytes), from: openssl enc -aes-128-ecb -nopad -K 7943cda31f288d9b60d4dffc32f88487
//     over the hand-built counter blocks 1, 2, 3, 4, 0x103 and 0x123456789B.
const std::string kPassword = "correct horse";
// The zero byte in the middle would expose code that treats the salt as a zero-terminated string.
const Bytes kSalt{0x73, 0x61, 0x6c, 0x74, 0x00, 0x01, 0xfe, 0xff};
// Block numbers start at 1: the byte at position p uses block p / 16 + 1, at offset p % 16. These
// 64 bytes therefore cover positions 0 to 63.
const Bytes kKeystreamBlocks1To4 = FromHex(
    "90799fc854869ac7a17fa84f158f3c1b"
    "cdacd49844e883747b84d05468ef3808"
    "0e1854de40acaae1424a5c779d0804a0"
    "b855d9fdbb4fac2ffc254eabc084c75c");
const Bytes kKeystreamBlock0x103 = FromHex("bed22b625714c18094bf137aadd7b126");
const Bytes kKeystreamBlock0x123456789B = FromHex("b3415800d285c89fa892d56f6cf036aa");

Bytes Plaintext(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The step of 7 makes neighbouring bytes differ, giving 0x30, 0x37, 0x3e and so on, so a
        // shifted or swapped byte shows. The cast wraps larger values to one byte.
        bytes[i] = static_cast<std::uint8_t>(0x30 + i * 7);
    }
    return bytes;
}

// What the inner stream must hold for plaintext written at position.
Bytes Expected(const Bytes& plaintext, std::size_t position) {
    Bytes cipher(plaintext);
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        // The access through at throws if a test goes past the 64 known bytes. The furthest use is
        // 40 bytes at position 20, which ends at 59.
        cipher[i] ^= kKeystreamBlocks1To4.at(position + i);
    }
    return cipher;
}

// The range from from to from + count must lie inside bytes; it is not checked here.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// A memory stream that can be told to fail, and counts what reaches it.
class ScriptedStream final : public ByteStream {
  public:
    // Applies to one write and then clears itself, so a retry succeeds, whereas failPosition stays
    // on until it is reset.
    bool failNextWrite = false;
    bool failPosition = false;
    int reads = 0;
    int writes = 0;

    bool CanRead() const override { return memory_.CanRead(); }
    bool CanSeek() const override { return memory_.CanSeek(); }
    bool CanWrite() const override { return memory_.CanWrite(); }
    std::int64_t Length() const override { return memory_.Length(); }
    std::int64_t Position() const override {
        if (failPosition) {
            throw std::runtime_error("no position here");
        }
        return memory_.Position();
    }
    void SetPosition(std::int64_t position) override { memory_.SetPosition(position); }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override {
        return memory_.Seek(offset, origin);
    }
    void SetLength(std::int64_t length) override { memory_.SetLength(length); }
    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset,
                     std::size_t count) override {
        ++reads;
        return memory_.Read(buffer, offset, count);
    }
    void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
               std::size_t count) override {
        // Counted before the failure, so an attempt that throws is counted too.
        ++writes;
        if (failNextWrite) {
            failNextWrite = false;
            // Thrown before memory_ is touched, so its contents and position stay as they were and
            // a retry starts at the same place.
            throw StreamError("disk full");
        }
        memory_.Write(buffer, offset, count);
    }
    void Flush() override {}
    void Close() override { memory_.Close(); }

    const Bytes& Contents() const { return memory_.Bytes(); }

  private:
    MemoryStream memory_;
};

// Keeps only what was written, so that writes can land at positions no memory could hold.
class SparseStream final : public ByteStream {
  public:
    std::map<std::int64_t, std::uint8_t> written;

    bool CanRead() const override { return false; }
    bool CanSeek() const override { return true; }
    bool CanWrite() const override { return true; }
    std::int64_t Length() const override { return 0; }
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override { position_ = position; }
    // Ignores the origin and treats the offset as an absolute position.
    std::int64_t Seek(std::int64_t offset, SeekOrigin) override { return position_ = offset; }
    void SetLength(std::int64_t) override {}
    std::size_t Read(std::span<std::uint8_t>, std::size_t, std::size_t) override { return 0; }
    void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
               std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) {
            written[position_++] = buffer[offset + i];
        }
    }
    void Flush() override {}
    void Close() override {}

    // Throws std::out_of_range if a position in the range was not written, so bytes that landed in
    // the wrong place cannot pass unnoticed.
    Bytes At(std::int64_t position, std::size_t count) const {
        Bytes bytes;
        for (std::size_t i = 0; i < count; ++i) {
            bytes.push_back(written.at(position + static_cast<std::int64_t>(i)));
        }
        return bytes;
    }

  private:
    std::int64_t position_ = 0;
};

// The last piece may be shorter: 40 bytes by 7 are five pieces of 7 and one of 5. A piece of 0
// would loop for ever.
void WriteInPieces(ByteStream& stream, const Bytes& data, std::size_t piece) {
    for (std::size_t done = 0; done < data.size(); done += piece) {
        stream.Write(data, done, std::min(piece, data.size() - done));
    }
}

Bytes ReadInPieces(ByteStream& stream, std::size_t count, std::size_t piece) {
    Bytes data(count);
    for (std::size_t done = 0; done < count; done += piece) {
        const std::size_t n = std::min(piece, count - done);
        // The inner stream holds enough bytes in these tests, so a piece that comes back short is
        // a failure.
        EXPECT_EQ(stream.Read(data, done, n), n);
    }
    return data;
}

TEST(SeekableAesStreamKeystream, ZerosEncryptToTheIndependentlyComputedKeystream) {
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    // Zero XOR a keystream byte is that byte, so the inner stream ends up holding the keystream
    // itself.
    const Bytes zeros(64, 0);
    stream.Write(zeros, 0, zeros.size());
    EXPECT_EQ(inner.Bytes(), kKeystreamBlocks1To4);
}

TEST(SeekableAesStreamKeystream, BlockNumbersAreSixtyFourBitLittleEndian) {
    SparseStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes zeros(16, 0);
    // Block n starts at (n - 1) * 16, so block 0x103 starts at 4128. Its number fills two bytes,
    // which reveals the byte order.
    const std::int64_t positionOfBlock0x103 = 0x102 * 16;
    // The block number needs more than 32 bits; a counter cut to 32 bits would use 0x3456789B and
    // give another keystream.
    const std::int64_t positionOfBlock0x123456789B = std::int64_t{0x123456789A} * 16;
    stream.SetPosition(positionOfBlock0x103);
    stream.Write(zeros, 0, 16);
    // Starts 5 bytes into the block and writes the 11 that remain, so the keystream must be taken
    // from offset 5 of a block that was not entered from its start.
    stream.SetPosition(positionOfBlock0x123456789B + 5);
    stream.Write(zeros, 0, 11);

    EXPECT_EQ(inner.At(positionOfBlock0x103, 16), kKeystreamBlock0x103);
    EXPECT_EQ(inner.At(positionOfBlock0x123456789B + 5, 11),
              Slice(kKeystreamBlock0x123456789B, 5, 11));
}

// The sizes for writing and reading are separate, so that pieces are decrypted along different
// boundaries from those they were encrypted along.
struct PieceCase {
    std::size_t position;
    std::size_t writePiece;
    std::size_t readPiece;

    friend std::ostream& operator<<(std::ostream& out, const PieceCase& c) {
        return out << "at " << c.position << ", written by " << c.writePiece << ", read by "
                   << c.readPiece;
    }
};

class SeekableAesStreamPieces : public ::testing::TestWithParam<PieceCase> {};

// 40 bytes at 12 span 4 bytes of block 1, blocks 2 and 3 and 4 bytes of block 4; at 20 they
// start at byte 4 of block 2.
TEST_P(SeekableAesStreamPieces, WritesAtAnyPositionInAnyPiecesAndReadsThemBack) {
    const PieceCase c = GetParam();
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes plaintext = Plaintext(40);

    stream.SetPosition(static_cast<std::int64_t>(c.position));
    WriteInPieces(stream, plaintext, c.writePiece);
    // Only the 40 bytes at the position are compared; with a start at 12 or 20 there is a gap
    // before them that this test does not look at.
    EXPECT_EQ(Slice(inner.Bytes(), c.position, 40), Expected(plaintext, c.position));

    // Writing moved the position to the end of the data. Going back must bring back the same
    // keystream, which depends on the position and not on how many bytes have passed through.
    stream.SetPosition(static_cast<std::int64_t>(c.position));
    EXPECT_EQ(ReadInPieces(stream, 40, c.readPiece), plaintext);
}

// The sizes meet block boundaries in different ways. At 12, a first piece of 4 ends exactly at 16,
// while a first piece of 7 covers 12 to 18 and crosses it. At 20, pieces of 12 end at 32, also a
// boundary.
INSTANTIATE_TEST_SUITE_P(Positions0And12And20, SeekableAesStreamPieces,
                         ::testing::Values(PieceCase{0, 40, 40}, PieceCase{0, 3, 7},
                                           PieceCase{0, 16, 1}, PieceCase{12, 40, 40},
                                           PieceCase{12, 4, 16}, PieceCase{12, 7, 5},
                                           PieceCase{12, 1, 40}, PieceCase{20, 40, 3},
                                           PieceCase{20, 12, 12}, PieceCase{20, 17, 23}));

TEST(SeekableAesStreamBuffers, WriteLeavesTheCallersBufferAsItWas) {
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    // The 0xAA bytes on both sides of the ten that are written show whether anything outside the
    // range was changed.
    Bytes buffer(30, 0xAA);
    const Bytes plaintext = Plaintext(10);
    std::copy(plaintext.begin(), plaintext.end(), buffer.begin() + 5);
    const Bytes before = buffer;

    stream.SetPosition(12);
    stream.Write(buffer, 5, 10);

    EXPECT_EQ(buffer, before);
    // The write begins at 12 and adds 10 bytes, so 22 means that the bytes around the range did
    // not reach the inner stream.
    EXPECT_EQ(inner.Length(), 22);
    EXPECT_EQ(Slice(inner.Bytes(), 12, 10), Expected(plaintext, 12));
}

TEST(SeekableAesStreamBuffers, ReadDecryptsExactlyTheRangeAtTheOffset) {
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes plaintext = Plaintext(20);
    stream.Write(plaintext, 0, 20);

    Bytes buffer(30, 0xAA);
    // Stream position 3 and buffer offset 7 differ on purpose, so code that mixes up the two picks
    // the wrong keystream or the wrong place.
    stream.SetPosition(3);
    EXPECT_EQ(stream.Read(buffer, 7, 10), 10u);

    // Bytes 0 to 6 and 17 to 29 must still be 0xAA: decryption covers the bytes read and nothing
    // beside them.
    Bytes expected(30, 0xAA);
    std::copy_n(plaintext.begin() + 3, 10, expected.begin() + 7);
    EXPECT_EQ(buffer, expected);
}

TEST(SeekableAesStreamBuffers, ACountOfZeroChangesNothing) {
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    Bytes buffer(8, 0x55);
    stream.Write(buffer, 4, 0);
    // An offset equal to the buffer's size is valid when the count is 0; one further is refused,
    // as a later test shows.
    EXPECT_EQ(stream.Read(buffer, 8, 0), 0u);
    EXPECT_EQ(buffer, Bytes(8, 0x55));
    EXPECT_EQ(inner.Length(), 0);
    EXPECT_EQ(inner.Position(), 0);
}

TEST(SeekableAesStreamBuffers, AShortReadAtTheEndGivesTheBytesThatWereThere) {
    MemoryStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes plaintext = Plaintext(5);
    stream.Write(plaintext, 0, 5);
    stream.SetPosition(2);
    Bytes buffer(10, 0);
    // Five bytes were written and reading starts at 2, so three are left although ten were asked
    // for. The result must be the number read, not the number requested.
    EXPECT_EQ(stream.Read(buffer, 0, 10), 3u);
    EXPECT_EQ(Slice(buffer, 0, 3), Slice(plaintext, 2, 3));
}

TEST(SeekableAesStreamFailures, AFailedWriteRetriedWithTheSameBufferWritesCiphertext) {
    ScriptedStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    const Bytes plaintext = Plaintext(24);
    Bytes buffer = plaintext;

    inner.failNextWrite = true;
    EXPECT_THROW(stream.Write(buffer, 0, buffer.size()), StreamError);
    // Had Write encrypted in the caller's buffer, it would now hold ciphertext, and the retry
    // would XOR the keystream a second time and send out plaintext.
    EXPECT_EQ(buffer, plaintext);

    stream.Write(buffer, 0, buffer.size());
    EXPECT_EQ(inner.Contents(), Expected(plaintext, 0));
}

TEST(SeekableAesStreamFailures, AnInnerStreamWithoutAPositionFailsBeforeAnythingHappens) {
    ScriptedStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    // Set after the stream is made, so the failure falls on the calls below and not on
    // construction.
    inner.failPosition = true;
    Bytes buffer(8, 0x11);

    EXPECT_THROW(stream.Write(buffer, 0, 8), std::runtime_error);
    EXPECT_THROW(stream.Read(buffer, 0, 8), std::runtime_error);
    // The position picks the keystream, so it has to be asked for before any bytes move. A read
    // that came first would have changed the buffer and moved the inner stream.
    EXPECT_EQ(inner.reads, 0);
    EXPECT_EQ(inner.writes, 0);
    EXPECT_EQ(buffer, Bytes(8, 0x11));
}

TEST(SeekableAesStreamFailures, ARangeOutsideTheBufferIsRefused) {
    ScriptedStream inner;
    SeekableAesStream stream(inner, kPassword, kSalt);
    Bytes buffer(8);
    // Offset 4 plus count 5 ends at 9 in a buffer of 8. The read below fails on its offset alone,
    // even with a count of 0, and neither call may reach the inner stream.
    EXPECT_THROW(stream.Write(buffer, 4, 5), std::out_of_range);
    EXPECT_THROW(stream.Read(buffer, 9, 0), std::out_of_range);
    EXPECT_EQ(inner.writes + inner.reads, 0);
}

TEST(SeekableAesStreamLifetime, ClosingClosesTheInnerStreamUnlessToldNotTo) {
    MemoryStream kept;
    {
        SeekableAesStream stream(kept, kPassword, kSalt);
        // Leaving this scope destroys the stream, and the flag must hold for the destructor as
        // well as for Close.
        stream.SetDisposeInner(false);
    }
    EXPECT_FALSE(kept.IsClosed());

    MemoryStream closed;
    // Declared after the inner stream, which it refers to without owning, so it is destroyed
    // first. Its destructor also runs after the explicit Close below, so closing must tolerate
    // being repeated.
    SeekableAesStream stream(closed, kPassword, kSalt);
    EXPECT_TRUE(stream.DisposeInner());
    stream.Close();
    EXPECT_TRUE(closed.IsClosed());
    EXPECT_FALSE(stream.CanRead());
    Bytes buffer(4);
    EXPECT_THROW(stream.Write(buffer, 0, 4), StreamError);
    EXPECT_THROW(stream.Length(), StreamError);
}

TEST(SeekableAesStreamLifetime, ForwardsSeekingAndLengthToTheInnerStream) {
    auto owned = std::make_unique<MemoryStream>();
    // Taken before the pointer is moved away. It stays valid because the object itself does not
    // move and the new stream owns it.
    MemoryStream& inner = *owned;
    SeekableAesStream stream(std::move(owned), kPassword, kSalt);
    stream.SetLength(10);
    EXPECT_EQ(inner.Length(), 10);
    // Three back from the end of ten bytes is 7, and both the returned value and the inner
    // position must say so.
    EXPECT_EQ(stream.Seek(-3, SeekOrigin::End), 7);
    EXPECT_EQ(inner.Position(), 7);
    EXPECT_TRUE(stream.CanSeek());
}

}  // namespace
}  // namespace OrvFramework::Qel
