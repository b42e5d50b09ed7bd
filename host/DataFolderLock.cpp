#include "host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr mode_t kLockFileMode = 0644;  // another user on the same folder opens it too

/// The lock file, made when missing; -1 (errno set) when it can be neither made nor opened.
int openLockFile(const std::string& folder) {
    const std::string path = folder + "/" + DataFolderLock::kLockFile;
    // Never through a link someone else put there.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    struct stat made {};
    // A umask must not shut out another user who shares the folder.
    if (fd >= 0 && ::fstat(fd, &made) == 0 && made.st_uid == ::geteuid()) ::fchmod(fd, kLockFileMode);
    return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    fd_ = openLockFile(folder);
    const int fileError = errno;
    if (fd_ < 0) fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        const int folderError = errno;
        // A folder that can still be written would let two instances save there unseen.
        const bool writable = ::access(folder.c_str(), W_OK | X_OK) == 0;
        state_ = writable ? State::CannotLock : State::Unreachable;
        error_ = writable ? fileError : folderError;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::Busy;
        return;
    }
    state_ = State::CannotLock;
    error_ = error;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
