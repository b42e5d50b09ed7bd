#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// The host program run headless as a child process, its standard output and
/// error collected together through a pipe. Every wait has a limit: a host that
/// hangs is killed, never waited for. A child still running at destruction is
/// killed and reaped.
class HostProcess {
public:
    struct User {
        uid_t uid;
        gid_t gid;
    };

    /// Starts the host with these arguments; as `user` when given (the test must
    /// then be root), else as this process.
    explicit HostProcess(const std::vector<std::string>& args, std::optional<User> user = std::nullopt);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    /// Collects output until it holds `text` (true) or the limit passes or the host ends (false).
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit);
    /// Collects output until the host ends; its exit code, or -1 when it had to be
    /// killed at the limit or died of a signal.
    int finish(std::chrono::milliseconds limit);
    /// Asks the host to quit, as closing its window would (SIGTERM).
    void terminate();

    const std::string& output() const { return output_; }

    /// Root passes every permission check: a test that needs a permission error
    /// runs the host as this user ("nobody") when it is root. None when there is no such user.
    static std::optional<User> unprivilegedUser();

private:
    /// Reads what is there within `limit`; false at the end of the output or the limit.
    bool readSome(std::chrono::steady_clock::time_point deadline);
    int reap(bool kill);

    pid_t pid_ = -1;
    int outFd_ = -1;
    std::string output_;
};
