/*
 * Starts the real game program as a child process and judges it by its exit code, its output and
 * what it leaves in a temporary data folder. One test holds the folder's lock in the test process
 * while the child tries to use it; the other has a stop signal waiting for the child.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Finished;

// Runs orv-game headless over `dataDir` for a few fixed-step frames, with or without a SIGTERM
// waiting before its first instruction.
Finished RunOrvGame(const std::filesystem::path& dataDir, bool terminatedFirst) {
    testsupport::ProcessRun run;
    run.args = {ORV_GAME_PROGRAM, "--headless", "--frames",      "20",
                "--dt",           "0.02",       "--report",      "--assets",
                ORV_ASSETS_DIR,   "--data-dir", dataDir.string()};
    run.terminatedFirst = terminatedFirst;
    return testsupport::RunProcess(run);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(OrvGameProcess, AnotherRunOnTheSameDataFolderStopsBeforeTouchingIt) {
    testsupport::TempFolder data;
    // Must stay in scope until the child has finished, since it plays the run that already owns
    // the folder.
    const app::DataFolderLock firstRun(data.Path());
    ASSERT_EQ(firstRun.Result(), app::DataFolderLock::State::Held);

    const Finished second = RunOrvGame(data.Path(), false);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("in use by another run"), std::string::npos) << second.output;
    // The first newline is also the last character, so the refusal is a single line.
    EXPECT_EQ(second.output.find('\n'), second.output.size() - 1) << second.output;
    EXPECT_EQ(NamesIn(data.Path()), std::vector<std::string>{"orv-game.lock"});
}

TEST(OrvGameProcess, AStopSignalAtStartUpEndsTheRunCleanly) {
    testsupport::TempFolder data;
    const Finished run = RunOrvGame(data.Path(), true);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Twenty frames were asked for; zero in the report shows the stop was honoured before the
    // first one.
    EXPECT_NE(run.output.find("\"frames\":0"), std::string::npos) << run.output;
}

}  // namespace
