#include "engine/core/DurableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Two writers of one file at the same moment, as two runs on one folder are: neither takes or
// truncates the other's temporary, and each can still put its own in place.
TEST(DurableFile, WritesInProgressAtOnceKeepTheirOwnTemporaries) {
    TempFolder folder;
    const auto file = folder / "savedata.dat";
    std::string error;
    const auto first = engine::WriteTemporaryBeside(file, "first", error);
    const auto second = engine::WriteTemporaryBeside(file, "second", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), folder.Path());  // beside it, so the rename stays atomic
    EXPECT_EQ(ReadFile(*first), "first");
    EXPECT_EQ(ReadFile(*second), "second");

    ASSERT_TRUE(engine::ReplaceFileDurably(file, "third", error)) << error;
    EXPECT_EQ(ReadFile(*first), "first");
    EXPECT_EQ(ReadFile(*second), "second");
    EXPECT_EQ(ReadFile(file), "third");
}

TEST(DurableFile, AReplaceLeavesOnlyTheFile) {
    TempFolder folder;
    const auto file = folder / "savedata.dat";
    std::string error;
    ASSERT_TRUE(engine::ReplaceFileDurably(file, "old", error)) << error;
    ASSERT_TRUE(engine::ReplaceFileDurably(file, "new", error)) << error;
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"savedata.dat"});
}

TEST(DurableFile, AFailedReplaceSaysWhyAndLeavesNoTemporary) {
    TempFolder folder;
    // A folder that is not empty where the file should go: the rename fails.
    std::filesystem::create_directories(folder / "savedata.dat" / "inside");
    std::string error;
    EXPECT_FALSE(engine::ReplaceFileDurably(folder / "savedata.dat", "bytes", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"savedata.dat"});

    error.clear();
    EXPECT_FALSE(engine::WriteTemporaryBeside(folder / "absent" / "file", "bytes", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
