/*
 * Holds memory streams and file streams to one contract for positions, lengths, buffer ranges and
 * closing. The contract cases take their stream from Make(), where the bool parameter picks the
 * kind, so their bodies are the same for both. The remaining cases cover open modes and a missing
 * file, which concern file streams alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/ByteStream.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Read fills existing elements, so the buffer starts at full size and is then cut to the count
// returned. A short read thus shows as fewer bytes, not as trailing zeros.
Bytes ReadAll(ByteStream& stream, std::size_t count) {
    Bytes bytes(count);
    bytes.resize(stream.Read(bytes, 0, count));
    return bytes;
}

// Both streams must behave alike; each case runs on a memory stream and on a file stream.
class ByteStreamContract : public ::testing::TestWithParam<bool> {
  protected:
    std::unique_ptr<ByteStream> Make() {
        if (GetParam()) {
            return std::make_unique<FileStream>(folder_ / "stream.bin", FileStream::Mode::Create);
        }
        return std::make_unique<MemoryStream>();
    }

    // A member, so it outlives the stream, which is a local of the test body.
    testsupport::TempFolder folder_;
};

TEST_P(ByteStreamContract, WritesReadBackFromAnyPositionAndReadsStopAtTheEnd) {
    auto stream = Make();
    const Bytes data{1, 2, 3, 4, 5, 6};
    stream->Write(data, 0, data.size());
    EXPECT_EQ(stream->Position(), 6);
    EXPECT_EQ(stream->Length(), 6);

    EXPECT_EQ(stream->Seek(2, SeekOrigin::Begin), 2);
    EXPECT_EQ(ReadAll(*stream, 3), (Bytes{3, 4, 5}));
    // Two before the end of 6 is position 4, so a request for 10 bytes yields just the last two,
    // and the next request yields none.
    EXPECT_EQ(stream->Seek(-2, SeekOrigin::End), 4);
    EXPECT_EQ(ReadAll(*stream, 10), (Bytes{5, 6}));
    EXPECT_EQ(ReadAll(*stream, 10), Bytes{});
    EXPECT_EQ(stream->Seek(-1, SeekOrigin::Current), 5);
}

TEST_P(ByteStreamContract, WritingPastTheEndFillsTheGapWithZeros) {
    auto stream = Make();
    const Bytes data{9, 9};
    // Moving past the end is allowed and it is the write that grows the stream: 3 skipped bytes
    // plus 2 written make 5.
    stream->SetPosition(3);
    stream->Write(data, 0, 2);
    EXPECT_EQ(stream->Length(), 5);
    stream->SetPosition(0);
    EXPECT_EQ(ReadAll(*stream, 5), (Bytes{0, 0, 0, 9, 9}));
}

TEST_P(ByteStreamContract, SetLengthCutsOrExtendsAndKeepsThePosition) {
    auto stream = Make();
    const Bytes data{1, 2, 3, 4};
    stream->Write(data, 0, 4);
    stream->SetLength(2);
    EXPECT_EQ(stream->Length(), 2);
    // The position stays at 4 although the stream now ends at 2.
    EXPECT_EQ(stream->Position(), 4);
    // The byte gained here must read 0, not the 3 that stood there before the cut.
    stream->SetLength(3);
    stream->SetPosition(0);
    EXPECT_EQ(ReadAll(*stream, 8), (Bytes{1, 2, 0}));
}

TEST_P(ByteStreamContract, TouchesOnlyTheGivenRangeOfTheBuffer) {
    auto stream = Make();
    const Bytes source{7, 7, 1, 2, 3, 7};
    stream->Write(source, 2, 3);
    stream->SetPosition(0);
    // The 0xEE filler shows whether Read writes outside elements 1 to 3.
    Bytes target(6, 0xEE);
    EXPECT_EQ(stream->Read(target, 1, 3), 3u);
    EXPECT_EQ(target, (Bytes{0xEE, 1, 2, 3, 0xEE, 0xEE}));
}

TEST_P(ByteStreamContract, RefusesBadRangesSeeksBeforeTheStartAndUseAfterClose) {
    auto stream = Make();
    Bytes buffer(4);
    // Offset 2 plus count 3 is 5, one more than the buffer holds.
    EXPECT_THROW(stream->Write(buffer, 2, 3), std::out_of_range);
    // An offset beyond the buffer is refused even when the count is 0.
    EXPECT_THROW(stream->Read(buffer, 5, 0), std::out_of_range);
    EXPECT_EQ(stream->Length(), 0);
    EXPECT_THROW(stream->Seek(-1, SeekOrigin::Begin), StreamError);
    EXPECT_THROW(stream->SetPosition(-1), StreamError);

    stream->Close();
    // Closing twice must not throw.
    stream->Close();
    EXPECT_FALSE(stream->CanRead());
    EXPECT_FALSE(stream->CanWrite());
    EXPECT_THROW(stream->Write(buffer, 0, 1), StreamError);
    EXPECT_THROW(stream->Position(), StreamError);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFile, ByteStreamContract, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(FileStreamModes, ReadModeSeesTheFileAndRefusesWrites) {
    testsupport::TempFolder folder;
    const auto file = folder / "data.bin";
    {
        FileStream writer(file, FileStream::Mode::Create);
        const Bytes data{4, 5, 6};
        writer.Write(data, 0, 3);
        writer.Flush();
    }
    FileStream reader(file, FileStream::Mode::Read);
    EXPECT_FALSE(reader.CanWrite());
    EXPECT_EQ(ReadAll(reader, 3), (Bytes{4, 5, 6}));
    EXPECT_THROW(reader.Write(Bytes{1}, 0, 1), StreamError);

    // OpenOrCreate keeps the content of an existing file, hence the length of 3.
    FileStream appender(file, FileStream::Mode::OpenOrCreate);
    EXPECT_EQ(appender.Length(), 3);
}

TEST(FileStreamModes, AMissingFileCannotBeOpenedForReading) {
    testsupport::TempFolder folder;
    EXPECT_THROW(FileStream(folder / "missing.bin", FileStream::Mode::Read), StreamError);
}

}  // namespace
}  // namespace engine
