/*
 * Reads and writes bytes at a position, either in a vector in memory or in a file through POSIX
 * calls. Both streams share CheckRange for the caller's buffer and SeekTarget for moves, and they
 * check for a closed stream before they touch the data. The position may lie past the end: reading
 * there gives 0 bytes, and writing there fills the gap with zeros. SetLength leaves the position
 * alone. Stream failures are thrown as StreamError, a bad buffer range as std::out_of_range.
 */
#include "engine/core/ByteStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

void ByteStream::CheckRange(std::size_t size, std::size_t offset, std::size_t count) {
    // Subtracting, rather than adding offset and count, keeps the test from wrapping around. For
    // 10 bytes, offset 8 with count 3 fails as 3 > 2, while offset 10 with count 0 passes.
    if (offset > size || count > size - offset) {
        throw std::out_of_range("stream buffer range [" + std::to_string(offset) + ", +" +
                                std::to_string(count) + ") does not fit a buffer of " +
                                std::to_string(size) + " bytes");
    }
}

// Only computes, so a throw leaves the caller's position as it was. From the end of a 100-byte
// stream, -30 gives 70 and -101 throws; the length is no upper limit.
std::int64_t ByteStream::SeekTarget(std::int64_t offset, SeekOrigin origin, std::int64_t position,
                                    std::int64_t length) {
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin:
            base = 0;
            break;
        case SeekOrigin::Current:
            base = position;
            break;
        case SeekOrigin::End:
            base = length;
            break;
    }
    std::int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0) {
        throw StreamError("cannot seek before the start of the stream");
    }
    return target;
}

// ---- MemoryStream ----

void MemoryStream::ThrowIfClosed() const {
    if (closed_) {
        throw StreamError("the memory stream is closed");
    }
}

std::int64_t MemoryStream::Length() const {
    ThrowIfClosed();
    return static_cast<std::int64_t>(bytes_.size());
}

std::int64_t MemoryStream::Position() const {
    ThrowIfClosed();
    return position_;
}

void MemoryStream::SetPosition(std::int64_t position) {
    ThrowIfClosed();
    if (position < 0) {
        throw StreamError("cannot move before the start of the stream");
    }
    position_ = position;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    ThrowIfClosed();
    position_ = SeekTarget(offset, origin, position_, Length());
    return position_;
}

void MemoryStream::SetLength(std::int64_t length) {
    ThrowIfClosed();
    if (length < 0) {
        throw StreamError("a stream length cannot be negative");
    }
    bytes_.resize(static_cast<std::size_t>(length), 0);
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer, std::size_t offset,
                               std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    ThrowIfClosed();
    const auto size = static_cast<std::int64_t>(bytes_.size());
    if (position_ >= size) {
        return 0;
    }
    const std::size_t available = static_cast<std::size_t>(size - position_);
    const std::size_t n = std::min(count, available);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n,
                buffer.begin() + static_cast<std::ptrdiff_t>(offset));
    position_ += static_cast<std::int64_t>(n);
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> buffer, std::size_t offset,
                         std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    ThrowIfClosed();
    // Returns before the resize, so writing nothing past the end does not lengthen the stream.
    if (count == 0) {
        return;
    }
    const std::size_t start = static_cast<std::size_t>(position_);
    // With 4 bytes stored and the position at 6, writing 2 makes 8 bytes, where indices 4 and 5
    // are the zero gap.
    if (start + count > bytes_.size()) {
        bytes_.resize(start + count, 0);
    }
    std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(offset), count,
                bytes_.begin() + static_cast<std::ptrdiff_t>(start));
    position_ += static_cast<std::int64_t>(count);
}

// ---- FileStream ----

FileStream::FileStream(const std::filesystem::path& file, Mode mode) : file_(file) {
    // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
    int flags = O_CLOEXEC;
    switch (mode) {
        case Mode::Read:
            flags |= O_RDONLY;
            break;
        case Mode::Create:
            // O_TRUNC empties an existing file; OpenOrCreate below keeps its contents.
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            writable_ = true;
            break;
        case Mode::OpenOrCreate:
            flags |= O_RDWR | O_CREAT;
            writable_ = true;
            break;
    }
    fd_ = ::open(file.c_str(), flags, 0644);
    if (fd_ < 0) {
        ThrowSystemError("open");
    }
}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Marks the stream closed for ThrowIfClosed and makes a second Close, or the destructor
        // after it, do nothing.
        fd_ = -1;
    }
}

void FileStream::ThrowIfClosed() const {
    if (fd_ < 0) {
        throw StreamError("the file stream of " + file_.string() + " is closed");
    }
}

void FileStream::ThrowSystemError(const char* operation) const {
    // Saved first, because building the message may change errno.
    const int error = errno;
    throw StreamError(std::string(operation) + " " + file_.string() + ": " + std::strerror(error));
}

std::int64_t FileStream::Length() const {
    ThrowIfClosed();
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        ThrowSystemError("stat");
    }
    return static_cast<std::int64_t>(info.st_size);
}

std::int64_t FileStream::Position() const {
    ThrowIfClosed();
    return position_;
}

void FileStream::SetPosition(std::int64_t position) {
    ThrowIfClosed();
    if (position < 0) {
        throw StreamError("cannot move before the start of " + file_.string());
    }
    position_ = position;
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    ThrowIfClosed();
    // Only a seek from the end needs the length, so the others spare the fstat call.
    const std::int64_t length = origin == SeekOrigin::End ? Length() : 0;
    position_ = SeekTarget(offset, origin, position_, length);
    return position_;
}

void FileStream::SetLength(std::int64_t length) {
    ThrowIfClosed();
    if (!writable_) {
        throw StreamError(file_.string() + " is open for reading only");
    }
    if (length < 0) {
        throw StreamError("a stream length cannot be negative");
    }
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        ThrowSystemError("truncate");
    }
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer, std::size_t offset,
                             std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    ThrowIfClosed();
    std::size_t done = 0;
    // pread may return less than was asked, so it is repeated: for 100 bytes, perhaps 60 and then
    // 40. It reads at position_ and leaves the descriptor's own offset alone.
    while (done < count) {
        const ssize_t n = ::pread(fd_, buffer.data() + offset + done, count - done,
                                  static_cast<off_t>(position_));
        if (n < 0) {
            // A signal came before any byte was read; try the same piece again.
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError("read");
        }
        if (n == 0) {
            break;
        }
        // Advanced piece by piece, so after a later error the position still counts the bytes
        // already read.
        done += static_cast<std::size_t>(n);
        position_ += n;
    }
    return done;
}

void FileStream::Write(std::span<const std::uint8_t> buffer, std::size_t offset,
                       std::size_t count) {
    CheckRange(buffer.size(), offset, count);
    ThrowIfClosed();
    if (!writable_) {
        throw StreamError(file_.string() + " is open for reading only");
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd_, buffer.data() + offset + done, count - done,
                                   static_cast<off_t>(position_));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError("write");
        }
        // If a later piece fails, the bytes already written stay in the file and the position
        // stands after them.
        done += static_cast<std::size_t>(n);
        position_ += n;
    }
}

void FileStream::Flush() {
    ThrowIfClosed();
    // fsync waits until the data has been handed to the storage device; a read-only stream has
    // nothing to send.
    if (writable_ && ::fsync(fd_) != 0) {
        ThrowSystemError("flush");
    }
}

}  // namespace engine
