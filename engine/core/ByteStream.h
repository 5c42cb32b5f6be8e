#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// A stream operation that the stream or the system under it refused: a closed stream, a seek
// before the start, a failed system call.
class StreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class SeekOrigin { Begin, Current, End };

// A sequence of bytes with a current position. Reads and writes take a buffer, an offset into
// it and a count; a range that does not fit the buffer is an std::out_of_range error, raised
// before anything is read or written. Positions and lengths are in bytes from the start.
//
// Close() ends the stream (a stream holding a system resource also closes when it goes);
// afterwards the Can* queries are false and every other operation fails with StreamError.
// Closing twice is harmless.
class ByteStream {
  public:
    virtual ~ByteStream() = default;
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    // The new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    // Cuts the stream or extends it with zero bytes; a position past the new end is kept.
    virtual void SetLength(std::int64_t length) = 0;

    // Reads up to count bytes into buffer[offset, offset + count) from the position, which
    // moves past them; gives how many were read, fewer than count only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset,
                             std::size_t count) = 0;
    // Writes buffer[offset, offset + count) at the position, which moves past them. Writing
    // past the end extends the stream, with zero bytes in any gap.
    virtual void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
                       std::size_t count) = 0;
    virtual void Flush() = 0;

    virtual void Close() = 0;

  protected:
    ByteStream() = default;

    // Throws std::out_of_range unless [offset, offset + count) lies within a buffer of size.
    static void CheckRange(std::size_t size, std::size_t offset, std::size_t count);
    // The position a seek leads to; StreamError for one before the start.
    static std::int64_t SeekTarget(std::int64_t offset, SeekOrigin origin, std::int64_t position,
                                   std::int64_t length);
};

// A stream over bytes in memory, readable, writable and seekable, growing as it is written.
class MemoryStream final : public ByteStream {
  public:
    MemoryStream() = default;
    // Starts with these bytes, at position 0.
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    ~MemoryStream() override = default;

    bool CanRead() const override { return !closed_; }
    bool CanSeek() const override { return !closed_; }
    bool CanWrite() const override { return !closed_; }

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset,
                     std::size_t count) override;
    void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
               std::size_t count) override;
    void Flush() override {}

    void Close() override { closed_ = true; }
    bool IsClosed() const { return closed_; }

    // The whole content (still readable after Close).
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    void ThrowIfClosed() const;

    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
    bool closed_ = false;
};

// A stream over a file, unbuffered: every Read and Write goes to the system at once.
class FileStream final : public ByteStream {
  public:
    enum class Mode {
        Read,          // an existing file, read only
        Create,        // a new or emptied file, read and write
        OpenOrCreate,  // the file as it is, made when missing, read and write
    };

    // StreamError naming the file and the system's reason when it cannot be opened.
    FileStream(const std::filesystem::path& file, Mode mode);
    ~FileStream() override;

    bool CanRead() const override { return fd_ >= 0; }
    bool CanSeek() const override { return fd_ >= 0; }
    bool CanWrite() const override { return fd_ >= 0 && writable_; }

    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset,
                     std::size_t count) override;
    void Write(std::span<const std::uint8_t> buffer, std::size_t offset,
               std::size_t count) override;
    // Asks the system to put what was written on the disk.
    void Flush() override;

    void Close() override;

  private:
    void ThrowIfClosed() const;
    [[noreturn]] void ThrowSystemError(const char* operation) const;

    std::filesystem::path file_;
    int fd_ = -1;
    bool writable_ = false;
    std::int64_t position_ = 0;
};

}  // namespace engine
