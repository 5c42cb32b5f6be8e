#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testsupport {

struct ProcessRun {
    std::vector<std::string> args;  // the program, then its arguments
    // "NAME=value", in place of this process's own value of NAME or added to its environment.
    std::vector<std::string> environment;
    // A SIGTERM is waiting before the program's first instruction, as one sent in its first
    // milliseconds is: held blocked across the exec, it reaches the program once it unblocks it.
    bool terminatedFirst = false;
};

struct Finished {
    int exitCode = -1;   // -1 when it did not exit (killed by a signal)
    std::string output;  // stdout and stderr as they came
};

// Runs a program to its end. Everything the child needs is made before the fork: between fork
// and exec it calls only what is safe while other threads of the tests run.
inline Finished RunProcess(const ProcessRun& run) {
    std::vector<char*> argv;
    for (const std::string& arg : run.args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    const auto overridden = [&run](std::string_view entry) {
        const std::string_view name = entry.substr(0, entry.find('='));
        for (const std::string& added : run.environment) {
            if (std::string_view(added).substr(0, added.find('=')) == name) {
                return true;
            }
        }
        return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!overridden(*entry)) {
            envp.push_back(*entry);
        }
    }
    for (const std::string& entry : run.environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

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
        if (run.terminatedFirst) {
            sigset_t terminate;
            sigemptyset(&terminate);
            sigaddset(&terminate, SIGTERM);
            ::sigprocmask(SIG_BLOCK, &terminate, nullptr);
            ::raise(SIGTERM);
        }
        ::execve(argv[0], argv.data(), envp.data());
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

}  // namespace testsupport
