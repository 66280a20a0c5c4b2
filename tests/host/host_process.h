#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace hosttest {

// The built desktop host run as a child process, headless, its stdout and stderr in one file.
class HostProcess {
  public:
    struct Options {
        std::string workingDir;     // empty: the test's own
        bool unprivileged = false;  // as "nobody" when the test runs as root, so modes count
    };

    HostProcess(const std::vector<std::string>& args, const Options& options);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void signal(int sig) const;
    // The exit status, or 128 + the signal that ended it; -1 when it has not ended within
    // `limitSeconds` (it is then killed).
    int wait(double limitSeconds = 300);
    std::string output() const;
    std::vector<std::string> outputLines() const;

  private:
    pid_t pid_ = -1;
    std::string outputFile_;
};

// Polls until `path` exists; false after `limitSeconds` (a guard against a hang, not a timing).
bool waitForFile(const std::string& path, double limitSeconds = 300);

// The uid tests hand folders to when the host runs unprivileged.
uid_t unprivilegedUid();

}  // namespace hosttest
