/*
 * Takes locks on temporary folders within one process and checks the three results: held, in use
 * and unavailable. A refusal must also give a problem text that fits on one line.
 */
#include "app/DataFolderLock.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/TempFolder.h"

namespace {

using app::DataFolderLock;
using State = DataFolderLock::State;

TEST(DataFolderLock, OneRunAtATimeHoldsAFolder) {
    testsupport::TempFolder folder;
    const auto data = folder / "data";  // made by the first run
    // An optional, so that reset() can end the holder in the middle of the test.
    std::optional<DataFolderLock> first(std::in_place, data);
    EXPECT_EQ(first->Result(), State::Held);
    EXPECT_TRUE(first->Problem().empty());
    {
        const DataFolderLock second(data);
        EXPECT_EQ(second.Result(), State::InUse);
        EXPECT_NE(second.Problem().find("in use"), std::string::npos) << second.Problem();
        // Taken while the first lock is still held, which shows that the lock belongs to one
        // folder, not to the process.
        const DataFolderLock elsewhere(folder / "other");
        EXPECT_EQ(elsewhere.Result(), State::Held);
    }
    // The refused one let nothing go; the holder's end frees the folder.
    EXPECT_EQ(DataFolderLock(data).Result(), State::InUse);
    first.reset();
    EXPECT_EQ(DataFolderLock(data).Result(), State::Held);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnavailableAndSaysWhyOnOneLine) {
    testsupport::TempFolder folder;
    // A plain file in the place of a parent folder makes creating the data folder fail.
    testsupport::WriteFile(folder / "file", "");
    const DataFolderLock lock(folder / "file" / "data\nnext");
    EXPECT_EQ(lock.Result(), State::Unavailable);
    // The line break in the name must appear as a backslash and an n, two characters.
    EXPECT_NE(lock.Problem().find("data\\nnext"), std::string::npos) << lock.Problem();
    EXPECT_EQ(lock.Problem().find('\n'), std::string::npos);
}

}  // namespace
