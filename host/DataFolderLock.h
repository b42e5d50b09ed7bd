#pragma once

#include <string>

/// An exclusive lock on the player's data folder, held for the object's life, so that
/// a second instance of the game on the same folder is refused before it reads or
/// writes anything there. Advisory (`flock`), on the empty file `kLockFile` that it
/// creates in the folder and leaves there: a file every instance can open, also one
/// that may write the folder but not list it. Where that file can be neither made nor
/// opened, on the folder itself; the system lets go of it when the process ends.
class DataFolderLock {
public:
    static constexpr const char* kLockFile = "game.lock";

    enum class State {
        Held,         ///< this process holds the lock
        Busy,         ///< another process holds it
        Unreachable,  ///< neither the lock file nor the folder opens, and the folder cannot be written
        CannotLock,   ///< the folder can be written, but no lock can be taken (nothing opens, or the file system
                      ///< refuses)
    };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State getState() const { return state_; }
    /// The errno behind Unreachable or CannotLock, else 0.
    int getError() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unreachable;
    int error_ = 0;
};
