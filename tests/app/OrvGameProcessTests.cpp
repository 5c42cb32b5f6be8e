#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

struct Finished {
    int exitCode = -1;   // -1 when it did not exit (killed by a signal)
    std::string output;  // stdout and stderr as they came
};

// Runs orv-game headless over `dataDir` for a few fixed-step frames. With `terminatedFirst`
// a SIGTERM is waiting before the program's first instruction, as one sent in its first
// milliseconds is: held blocked across the exec, it reaches the program once it unblocks it.
Finished RunOrvGame(const std::filesystem::path& dataDir, bool terminatedFirst) {
    const std::vector<std::string> args = {
        ORV_GAME_PROGRAM, "--headless", "--frames",     "20",         "--dt",          "0.02",
        "--report",       "--assets",   ORV_ASSETS_DIR, "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        if (terminatedFirst) {
            sigset_t terminate;
            sigemptyset(&terminate);
            sigaddset(&terminate, SIGTERM);
            ::sigprocmask(SIG_BLOCK, &terminate, nullptr);
            ::raise(SIGTERM);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            finished.output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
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
    const app::DataFolderLock firstRun(data.Path());
    ASSERT_EQ(firstRun.Result(), app::DataFolderLock::State::Held);

    const Finished second = RunOrvGame(data.Path(), false);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("in use by another run"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find('\n'), second.output.size() - 1) << second.output;
    EXPECT_EQ(NamesIn(data.Path()), std::vector<std::string>{"orv-game.lock"});
}

TEST(OrvGameProcess, AStopSignalAtStartUpEndsTheRunCleanly) {
    testsupport::TempFolder data;
    const Finished run = RunOrvGame(data.Path(), true);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"frames\":0"), std::string::npos) << run.output;
}

}  // namespace
