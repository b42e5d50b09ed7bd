/*
 * Starts the host program in a child process, gathers what it prints and turns its end into an
 * exit code. The constructor forks and keeps the child's pid and the pipe's read end; both waiting
 * methods drain that pipe through readSome into output_, and reap collects the child. After a
 * failed start pid_ and outFd_ are both -1, so finish returns -1 at once.
 */
#include "tests/host/HostProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kExecFailedExit = 127;

}  // namespace

HostProcess::HostProcess(const std::vector<std::string>& args, std::optional<User> user) {
    // Everything the child needs is made before the fork: after it, only system calls.
    std::vector<std::string> words{ANIMALRUN_HOST_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        // The uid goes last: once root is given up, the group calls would be refused.
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0))
            ::_exit(kExecFailedExit);
        ::execv(argv[0], argv.data());
        ::_exit(kExecFailedExit);
    }
    ::close(pipeFds[1]);
    if (pid_ < 0) {
        ::close(pipeFds[0]);
        return;
    }
    outFd_ = pipeFds[0];
}

HostProcess::~HostProcess() {
    if (pid_ > 0) reap(true);
    if (outFd_ >= 0) ::close(outFd_);
}

bool HostProcess::readSome(std::chrono::steady_clock::time_point deadline) {
    if (outFd_ < 0) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A negative timeout would make poll wait without end; less than a millisecond left truncates
    // to 0 and counts as passed.
    if (left.count() <= 0) return false;
    pollfd ready{outFd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(outFd_, buffer, sizeof buffer);
    // End of output or a read error sets outFd_ to -1, while a timeout leaves it open; finish
    // tells the two apart by this.
    if (n <= 0) {
        ::close(outFd_);
        outFd_ = -1;
        return false;
    }
    output_.append(buffer, static_cast<size_t>(n));
    return true;
}

bool HostProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Searching all of output_ also finds text that arrived earlier or was split between two
    // reads.
    while (output_.find(text) == std::string::npos)
        if (!readSome(deadline)) return output_.find(text) != std::string::npos;
    return true;
}

int HostProcess::finish(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (readSome(deadline)) {
    }
    // The output ends when the host does; a host that is still writing at the limit is killed.
    return reap(outFd_ >= 0);
}

void HostProcess::terminate() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

int HostProcess::reap(bool kill) {
    if (pid_ <= 0) return -1;
    if (kill) ::kill(pid_, SIGKILL);
    int status = 0;
    const pid_t waited = ::waitpid(pid_, &status, 0);
    // Once reaped, the pid may be reused by the system, so it is forgotten before anything can
    // signal it again.
    pid_ = -1;
    if (kill || waited < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::optional<HostProcess::User> HostProcess::unprivilegedUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return std::nullopt;
    return User{nobody->pw_uid, nobody->pw_gid};
}
