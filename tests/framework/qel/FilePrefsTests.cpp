/*
 * Checks a key-value store that writes its values to savedata.dat in a chosen folder. The store's
 * state is static, so the fixture points it at a temporary folder before a test and away from it
 * afterwards. Most round trips go through the setters, then Restart, which drops what is in
 * memory, and then the getters. The tests of damaged files go the other way: they write raw bytes
 * first, call Open, and look at the log, the store and the copy that was put aside.
 */
#include "framework/qel/FilePrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using OrvFramework::Qel::FilePrefs;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// The store outlives a test, so two tests sharing a folder would see each other's values. A folder
// per fixture object keeps them apart.
class FilePrefsStore : public ::testing::Test {
  protected:
    void SetUp() override { FilePrefs::SetDirectory(folder_.Path()); }
    // TearDown runs before the fixture's members are destroyed, so the store has left the folder
    // by the time folder_ goes away.
    void TearDown() override { FilePrefs::SetDirectory("."); }

    // What a new run sees: only what reached the file.
    static void Restart() {
        // Close has to come first: what the getters give afterwards can then come only from the
        // file that Open reads.
        FilePrefs::Close();
        FilePrefs::Open();
    }
    std::filesystem::path File() const { return folder_ / "savedata.dat"; }
    std::filesystem::path Aside(const std::string& suffix) const {
        return folder_ / ("savedata.dat" + suffix);
    }

    TempFolder folder_;
};

// Floats are compared by bits because == hides what matters here: -0.0f equals 0.0f although the
// sign bit differs, and a NaN is not equal even to itself.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

using Stored = std::variant<std::int32_t, float, bool, std::string>;

// The alternative held by value decides which setter stores the case and which getter checks it.
struct StoredCase {
    std::string key;
    Stored value;
};

void Store(const StoredCase& item) {
    struct Setter {
        const std::string& key;
        void operator()(std::int32_t v) const { FilePrefs::SetInt(key, v); }
        void operator()(float v) const { FilePrefs::SetFloat(key, v); }
        void operator()(bool v) const { FilePrefs::SetBool(key, v); }
        void operator()(const std::string& v) const { FilePrefs::SetString(key, v); }
    };
    // The visitor receives the exact alternative, so a bool picks the bool overload and is not
    // promoted to an integer.
    std::visit(Setter{item.key}, item.value);
}

void ExpectStored(const StoredCase& item) {
    SCOPED_TRACE("key \"" + item.key + "\"");
    // Checked apart from the value, since a getter gives 0, 0.0f or false for an absent key too,
    // and cases such as int.zero would pass without being stored.
    EXPECT_TRUE(FilePrefs::HasKey(item.key));
    struct Checker {
        const std::string& key;
        void operator()(std::int32_t v) const { EXPECT_EQ(FilePrefs::GetInt(key), v); }
        void operator()(float v) const { EXPECT_EQ(Bits(FilePrefs::GetFloat(key)), Bits(v)); }
        void operator()(bool v) const { EXPECT_EQ(FilePrefs::GetBool(key), v); }
        void operator()(const std::string& v) const { EXPECT_EQ(FilePrefs::GetString(key), v); }
    };
    std::visit(Checker{item.key}, item.value);
}

std::vector<StoredCase> EveryKindOfValue() {
    // The values are written with their exact types so that the variant holds the intended
    // alternative. The control string passes its length, 8, because a constructor taking only the
    // pointer would stop at the zero byte after "a". The keys include an empty one and one with
    // quotes, a newline and a literal %20, which must come back unchanged and not as a space.
    return {
        {"TARNVALECURRENT_STAGE_ID", std::int32_t{3}},
        {"int.min", std::int32_t{INT_MIN}},
        {"int.max", std::int32_t{INT_MAX}},
        {"int.zero", std::int32_t{0}},
        {"volume", 0.75f},
        {"volume.unclamped", 1.5f},
        {"float.negative-zero", -0.0f},
        {"float.nan-with-payload", std::bit_cast<float>(0x7fc00123u)},
        {"float.negative-infinity", -std::numeric_limits<float>::infinity()},
        {"float.smallest-subnormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", FLT_MAX},
        {"float.third", 1.0f / 3.0f},
        {"vibration", false},
        {"PrivacyPolicyAgreed", true},
        {"string.empty", std::string()},
        {"string.plain", std::string("Orv")},
        {"string.delimiters", std::string("say \"hi\" 100% # end 3")},
        {"string.control", std::string("a\0b\n\t\r\x01\x7f", 8)},
        {"string.utf8", std::string("caf\xc3\xa9 \xe6\xb0\xb4")},
        {"string.not-utf8", std::string("\xff\xfe\x80")},
        {"", std::string("an empty key")},
        {"key with \"quotes\" and\nnewline %20", std::int32_t{7}},
    };
}

TEST_F(FilePrefsStore, EveryTypeRoundTripsWithinTheRunAndAcrossARestart) {
    FilePrefs::Open();
    const auto cases = EveryKindOfValue();
    // All cases are stored before the first check, so a key that overwrote another one would show
    // up.
    for (const auto& item : cases) {
        Store(item);
    }
    for (const auto& item : cases) {
        ExpectStored(item);
    }
    // The checks above could be met from memory alone; the same checks after this prove the text
    // form loses nothing.
    Restart();
    for (const auto& item : cases) {
        ExpectStored(item);
    }
}

TEST_F(FilePrefsStore, AFreshInstallHoldsNothingAndReadingWritesNothing) {
    engine::LogCapture capture;
    FilePrefs::Open();
    EXPECT_FALSE(FilePrefs::HasKey("TARNVALECURRENT_STAGE_ID"));
    EXPECT_EQ(FilePrefs::GetString("name"), std::nullopt);
    EXPECT_EQ(FilePrefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(FilePrefs::GetInt("TARNVALECURRENT_STAGE_ID"), 0);
    EXPECT_FALSE(FilePrefs::GetBool("vibration"));
    // Deleting from an empty store is included on purpose: it must not create a file either.
    FilePrefs::DeleteKey("volume");
    FilePrefs::DeleteAll();
    // A missing file is the normal first start and is not logged, unlike an empty file, which
    // counts as damaged.
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// A key holding another type reads as absent to the getters, but is still there.
TEST_F(FilePrefsStore, AGetterOfAnotherTypeGivesTheAbsentValue) {
    FilePrefs::SetInt("stage", 5);
    FilePrefs::SetString("name", "Orv");
    EXPECT_TRUE(FilePrefs::HasKey("stage"));
    // The stored 5 is not converted: the float getter gives 0.0f and not 5.0f, and the bool getter
    // below gives false although 5 is not zero.
    EXPECT_EQ(FilePrefs::GetFloat("stage"), 0.0f);
    EXPECT_FALSE(FilePrefs::GetBool("stage"));
    EXPECT_EQ(FilePrefs::GetString("stage"), std::nullopt);
    EXPECT_EQ(FilePrefs::GetInt("name"), 0);
}

TEST_F(FilePrefsStore, ASetterReplacesTheValueAndItsType) {
    FilePrefs::SetInt("stage", 3);
    FilePrefs::SetInt("stage", 4);
    FilePrefs::SetFloat("volume", 0.5f);
    // The key changes from float to bool and must leave one entry. If both were written, the
    // restart would meet a repeated key, which makes the whole file count as damaged.
    FilePrefs::SetBool("volume", true);
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("stage"), 4);
    EXPECT_TRUE(FilePrefs::GetBool("volume"));
    EXPECT_EQ(FilePrefs::GetFloat("volume"), 0.0f);
}

TEST_F(FilePrefsStore, HasKeyHoldsFromTheSetterUntilTheKeyIsDeleted) {
    // The value false equals what GetBool gives for an absent key, so HasKey is the one call that
    // can tell the two apart.
    FilePrefs::SetBool("vibration", false);
    FilePrefs::SetInt("stage", 2);
    FilePrefs::SetFloat("volume", 0.25f);
    EXPECT_TRUE(FilePrefs::HasKey("vibration"));

    FilePrefs::DeleteKey("vibration");
    EXPECT_FALSE(FilePrefs::HasKey("vibration"));
    // Repeats the check from disk, to show that the deletion itself was written and that the other
    // keys survived it.
    Restart();
    EXPECT_FALSE(FilePrefs::HasKey("vibration"));
    EXPECT_TRUE(FilePrefs::HasKey("stage"));

    FilePrefs::DeleteAll();
    EXPECT_FALSE(FilePrefs::HasKey("stage"));
    Restart();
    EXPECT_FALSE(FilePrefs::HasKey("stage"));
    EXPECT_FALSE(FilePrefs::HasKey("volume"));
}

// The store is opened by whatever touches it first, so an early setter adds to the file's
// values instead of replacing them.
TEST_F(FilePrefsStore, UseBeforeOpenKeepsTheValuesOnDisk) {
    FilePrefs::SetInt("stage", 3);
    // Closing makes the next setter the first call to touch the store. It has to load the file
    // before it writes; otherwise the new file would hold vibration alone and stage would be lost.
    FilePrefs::Close();
    FilePrefs::SetBool("vibration", true);
    EXPECT_TRUE(FilePrefs::IsOpen());
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("stage"), 3);
    EXPECT_TRUE(FilePrefs::GetBool("vibration"));
}

// Two writes are made because the second one replaces an existing file. One expected name also
// means the unspecified order of directory_iterator does not matter.
TEST_F(FilePrefsStore, WritesLeaveOnlyTheFileBehind) {
    FilePrefs::SetInt("stage", 1);
    FilePrefs::SetString("name", "Orv");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"savedata.dat"});
}

// Another run on the same folder may be half-way through its own write: its temporary file
// is neither truncated nor taken, and this write still lands.
TEST_F(FilePrefsStore, AnotherWritersTemporaryFileIsLeftAlone) {
    const auto othersTemporary = Aside(".tmp");
    WriteFile(othersTemporary, "another run's bytes");
    engine::LogCapture capture;
    FilePrefs::SetInt("stage", 5);
    // Finding the temporary name taken is no failure, so it must not be logged as an error.
    EXPECT_EQ(capture.ErrorCount(), 0);
    EXPECT_EQ(ReadFile(othersTemporary), "another run's bytes");
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("stage"), 5);
}

TEST_F(FilePrefsStore, SaveWritesTheCurrentValuesAtOnce) {
    FilePrefs::SetInt("stage", 6);
    // The setter has already written the file. Removing it makes Save the only possible source of
    // the value read after the restart.
    std::filesystem::remove(File());
    FilePrefs::Save();
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("stage"), 6);
}

TEST_F(FilePrefsStore, TheFileIsTheDocumentedTextForm) {
    // The values are set in a different order from the one expected: lines follow the byte order
    // of the keys, so "P" comes before "T" and lower case comes last. In strings a quote becomes
    // %22 and a newline %0A. The float is carried by its bits, 0x3f400000 for 0.75, and the number
    // after "end" counts the entries.
    FilePrefs::SetInt("TARNVALECURRENT_STAGE_ID", 3);
    FilePrefs::SetFloat("volume", 0.75f);
    FilePrefs::SetBool("PrivacyPolicyAgreed", true);
    FilePrefs::SetString("name", "say \"hi\"\n");
    EXPECT_EQ(ReadFile(File()),
              "orv-prefs 1\n"
              "bool \"PrivacyPolicyAgreed\" true\n"
              "int \"TARNVALECURRENT_STAGE_ID\" 3\n"
              "string \"name\" \"say %22hi%22%0A\"\n"
              "float \"volume\" 0x3f400000 # 0.75\n"
              "end 4\n");
}

// A person may edit the file: line ends and the decimal reading aid do not matter.
TEST_F(FilePrefsStore, AHandEditedFileIsRead) {
    // The bits 0x3F800000 mean 1.0, so the result shows that the 0.1 after the # is skipped. The
    // text also has upper-case hex digits, keys out of order and no line end after "end 2".
    WriteFile(File(),
              "orv-prefs 1\r\n"
              "float \"volume\" 0x3F800000 # 0.1 (ignored)\r\n"
              "int \"stage\" -12\r\n"
              "end 2");
    engine::LogCapture capture;
    FilePrefs::Open();
    EXPECT_EQ(FilePrefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(FilePrefs::GetInt("stage"), -12);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

// The name labels the case in test names and messages; bytes is the whole content of the file.
struct DamagedFile {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

class FilePrefsDamagedFileTest : public FilePrefsStore,
                                 public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(FilePrefsDamagedFileTest, IsKeptAsideWithOneErrorAndTheStoreStartsEmpty) {
    const auto& damaged = GetParam();
    WriteFile(File(), damaged.bytes);
    engine::LogCapture capture;
    FilePrefs::Open();

    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("savedata.dat.corrupt"));
    // Loading is all or nothing: the "wrong count" case holds a well-formed line for "a", yet that
    // value must not be kept.
    EXPECT_FALSE(FilePrefs::HasKey("a"));
    EXPECT_EQ(ReadFile(Aside(".corrupt")), damaged.bytes);

    // The damaged file has been moved away, so this write creates a new one. The restart must read
    // it without a second error and leave the copy untouched.
    FilePrefs::SetInt("a", 9);
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("a"), 9);
    EXPECT_EQ(ReadFile(Aside(".corrupt")), damaged.bytes);
    EXPECT_EQ(capture.ErrorCount(), 1);
}

const std::string kHeader = "orv-prefs 1\n";

// Most cases break one rule of the format. For example, 2147483648 is one more than the largest
// 32-bit int, 0x3f4000 has six hex digits where eight are needed, "cut off" lacks its end line,
// and %G1 is no hex escape.
INSTANTIATE_TEST_SUITE_P(
    FilePrefsDamagedFile, FilePrefsDamagedFileTest,
    ::testing::Values(DamagedFile{"empty", ""}, DamagedFile{"garbage", "\x89PNG\r\n\x1a\n"},
                      DamagedFile{"header only", kHeader},
                      DamagedFile{"cut off", kHeader + "int \"a\" 1\n"},
                      DamagedFile{"wrong count", kHeader + "int \"a\" 1\nend 2\n"},
                      DamagedFile{"future version", "orv-prefs 2\nend 0\n"},
                      DamagedFile{"unknown type", kHeader + "double \"a\" 1\nend 1\n"},
                      DamagedFile{"short float", kHeader + "float \"a\" 0x3f4000\nend 1\n"},
                      DamagedFile{"decimal float", kHeader + "float \"a\" 0.75\nend 1\n"},
                      DamagedFile{"int out of range", kHeader + "int \"a\" 2147483648\nend 1\n"},
                      DamagedFile{"bool spelled otherwise", kHeader + "bool \"a\" True\nend 1\n"},
                      DamagedFile{"unclosed quote", kHeader + "string \"a\" \"abc\nend 1\n"},
                      DamagedFile{"bad escape", kHeader + "string \"a\" \"%G1\"\nend 1\n"},
                      DamagedFile{"raw control byte", kHeader + "string \"a\" \"x\ty\"\nend 1\n"},
                      DamagedFile{"repeated key", kHeader + "int \"a\" 1\nint \"a\" 2\nend 2\n"},
                      DamagedFile{"text after the end", kHeader + "end 0\nint \"a\" 1\n"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (auto& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "cut off" becomes
            // cut_off; two names must not become equal this way. The cast is needed because
            // isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(FilePrefsStore, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    WriteFile(File(), "first");
    engine::LogCapture capture;
    FilePrefs::Open();
    WriteFile(File(), "second");
    // Open on a store that is already open reads the file again, which is how the second damaged
    // file is noticed without a Close.
    FilePrefs::Open();
    EXPECT_EQ(ReadFile(Aside(".corrupt")), "first");
    EXPECT_EQ(ReadFile(Aside(".corrupt.1")), "second");
    EXPECT_EQ(capture.ErrorCount(), 2);
}

TEST_F(FilePrefsStore, AFileThatCannotBeReadIsKeptAside) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    engine::LogCapture capture;
    FilePrefs::Open();
    EXPECT_EQ(capture.ErrorCount(), 1);
    // The folder is renamed like a damaged file would be. That frees the path, so the setter below
    // can create a real file there.
    EXPECT_TRUE(std::filesystem::is_directory(Aside(".corrupt")));
    FilePrefs::SetInt("stage", 2);
    Restart();
    EXPECT_EQ(FilePrefs::GetInt("stage"), 2);
}

// Writes that fail keep the values for the run and report once, not at every setter.
TEST_F(FilePrefsStore, FailedWritesKeepTheValuesAndReportOnce) {
    // A regular file stands where the folder should be, so nothing can be created beneath it and
    // writes fail.
    const auto blocked = folder_ / "not-a-folder";
    WriteFile(blocked, "");
    FilePrefs::SetDirectory(blocked);
    // The capture starts after SetDirectory, so the single error counted below comes from the two
    // setters.
    engine::LogCapture capture;
    FilePrefs::SetInt("stage", 4);
    FilePrefs::SetFloat("volume", 0.5f);
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("not-a-folder"));
    EXPECT_EQ(FilePrefs::GetInt("stage"), 4);
    EXPECT_EQ(FilePrefs::GetFloat("volume"), 0.5f);
}

TEST_F(FilePrefsStore, SettingTheFolderReadsTheFileThere) {
    FilePrefs::SetInt("stage", 8);
    TempFolder other;
    FilePrefs::SetDirectory(other.Path());
    EXPECT_EQ(FilePrefs::FilePath(), other.Path() / "savedata.dat");
    EXPECT_FALSE(FilePrefs::HasKey("stage"));
    // The store goes back before other is destroyed at the end of the test. Reading 8 here shows
    // that changing folders did not carry over or erase the first folder's values.
    FilePrefs::SetDirectory(folder_.Path());
    EXPECT_EQ(FilePrefs::GetInt("stage"), 8);
}

}  // namespace
