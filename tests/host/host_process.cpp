/*
 * Starts the built host as a child, collects its output in a temporary file and reports how it
 * ended. The constructor forks and returns at once, so a test can send signals or poll for files
 * while the host runs. `pid_` is the shared state: it is positive while there is a child to signal
 * or reap, and `wait` sets it to -1 once that is done. The output file lives until the destructor,
 * so the text can still be read after the exit.
 */
#include "tests/host/host_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace hosttest {

namespace {

constexpr uid_t kNobody = 65534;

// The condition is tested before the clock, so even a limit of 0 gets one try. The steady clock
// keeps a change of the system time from cutting the wait short or stretching it.
bool pollUntil(double limitSeconds, const auto& done) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

// Without root no switch of user happens in the child, so the test's own uid is the right owner
// then.
uid_t unprivilegedUid() {
    return ::geteuid() == 0 ? kNobody : ::geteuid();
}

HostProcess::HostProcess(const std::vector<std::string>& args, const Options& options) {
    char pattern[] = "/tmp/crownband_host_out_XXXXXX";
    int out = ::mkstemp(pattern);
    outputFile_ = pattern;
    std::vector<std::string> argv = {CROWNBAND_HOST_BINARY, "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Made before the fork: the child only calls what is safe between fork and exec.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    // Inherited values of the two SDL variables are dropped, so the dummy drivers set above are
    // the only entries with those names.
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        if (var.rfind("SDL_VIDEODRIVER=", 0) != 0 && var.rfind("SDL_AUDIODRIVER=", 0) != 0) {
            env.push_back(var);
        }
    }
    // These point into the strings of `argv` and `env`, so both lists must be complete by now:
    // growing either one could move its strings. execve needs the closing null pointers to find
    // the ends.
    std::vector<char*> rawArgs, rawEnv;
    for (std::string& a : argv) {
        rawArgs.push_back(a.data());
    }
    for (std::string& e : env) {
        rawEnv.push_back(e.data());
    }
    rawArgs.push_back(nullptr);
    rawEnv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        if (!options.workingDir.empty() && ::chdir(options.workingDir.c_str()) != 0) {
            ::_exit(126);
        }
        // Groups and gid are given up before the uid, since after setuid the process no longer has
        // the right to change them. A failure ends the child with 126 instead of running the host
        // as root.
        if (options.unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(126);
        }
        ::execve(rawArgs[0], rawArgs.data(), rawEnv.data());
        ::_exit(127);
    }
    ::close(out);
}

// A child nobody waited for gets one check and is then killed and reaped, so no process outlives
// the test object.
HostProcess::~HostProcess() {
    if (pid_ > 0) {
        wait(0);
    }
    std::filesystem::remove(outputFile_);
}

void HostProcess::signal(int sig) const {
    if (pid_ > 0) {
        ::kill(pid_, sig);
    }
}

int HostProcess::wait(double limitSeconds) {
    if (pid_ <= 0) {
        return -1;
    }
    int status = 0;
    pid_t done = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its pid once it has ended and -1 on an
    // error; either of the last two stops the polling.
    pollUntil(limitSeconds, [&] { return (done = ::waitpid(pid_, &status, WNOHANG)) != 0; });
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        // The pid may be reused after the reaping, so it is forgotten: a later `signal` does
        // nothing and a later `wait` returns -1.
        pid_ = -1;
        return -1;
    }
    pid_ = -1;
    if (done < 0) {
        return -1;
    }
    // An exit with 2 gives 2, while an end by SIGTERM, signal 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reads the file from its start on each call, so on a running child it gives whatever has been
// written so far.
std::string HostProcess::output() const {
    std::ifstream in(outputFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> HostProcess::outputLines() const {
    std::istringstream in(output());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A lookup that fails with an error counts as not there yet, and the polling goes on.
bool waitForFile(const std::string& path, double limitSeconds) {
    return pollUntil(limitSeconds, [&] {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    });
}

}  // namespace hosttest
