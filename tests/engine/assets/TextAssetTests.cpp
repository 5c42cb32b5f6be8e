/*
 * Loads text files through Assets and checks their content, name, address and sharing, then the
 * errors for files that cannot be loaded. The good cases compare the decoded text with literals;
 * the failing ones run as parameters of a single test that expects a null result and one error
 * line. Both use the fixtures root set by the shared fixture's constructor.
 */
#include "engine/assets/TextAsset.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::Assets;
using engine::TextAsset;
using ::testing::HasSubstr;

class TextAssets : public testsupport::EngineTest {
  protected:
    TextAssets() {
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/assets/fixtures");
    }
};

TEST_F(TextAssets, ReadsTheWholeFileOnceAndSharesIt) {
    const auto notices = Assets::Load<TextAsset>("texts/Notices.txt");
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->Name(), "Notices");
    // The comparison is byte for byte: the escapes stand for two-, three- and four-byte UTF-8
    // characters, and the newlines, including the last, must survive.
    EXPECT_EQ(notices->Text(),
              "Third-party notices\n\nD\u00e9j\u00e0 Vu fonts \u00a9 their authors.\n"
              "\u65e5\u672c\u8a9e and emoji \U0001F389\n");
    // Compares pointers, not content: a second load must return the same object.
    EXPECT_EQ(Assets::Load<TextAsset>("texts/Notices.txt"), notices);
    EXPECT_EQ(Assets::AddressOf(notices.get()), "texts/Notices.txt");
}

TEST_F(TextAssets, DropsALeadingByteOrderMark) {
    const auto marked = Assets::Load<TextAsset>("texts/Marked.txt");
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->Text(), "marked");
}

// The last member is a fragment of the expected message, matched as a substring, so the wording
// around it may change.
struct FailingText {
    const char* name;
    const char* address;
    const char* says;
};

class UnloadableTexts : public TextAssets, public ::testing::WithParamInterface<FailingText> {};

TEST_P(UnloadableTexts, LoadNothingWithOneErrorLineNamingTheFile) {
    engine::LogCapture capture;
    EXPECT_EQ(Assets::Load<TextAsset>(GetParam().address), nullptr);
    // An ASSERT, because the lines below index the first error and need it to exist.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr(GetParam().address));
    EXPECT_THAT(capture.Errors()[0].text, HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnloadableTexts,
    ::testing::Values(FailingText{"BrokenUtf8", "texts/Broken.txt",
                                  "not UTF-8 text (a bad byte "
                                  "at offset 10)"},
                      FailingText{"Missing", "texts/Absent.txt", "cannot open"}),
    [](const ::testing::TestParamInfo<FailingText>& info) { return std::string(info.param.name); });

}  // namespace
