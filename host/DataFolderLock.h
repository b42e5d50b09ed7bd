#pragma once

#include <string>

/// An exclusive lock on the player's data folder, held for the object's life, so
/// that a second instance of the game on the same folder is refused before it
/// reads or writes anything there. Advisory (`flock` on the folder itself): it
/// creates no file, and the system lets go of it when the process ends.
class DataFolderLock {
public:
    enum class State {
        Held,         ///< this process holds the lock
        Busy,         ///< another process holds it
        Unreachable,  ///< the folder cannot be opened; nothing can be saved there either
        Unsupported,  ///< the folder opens but its file system refuses the lock
    };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State getState() const { return state_; }
    /// The errno behind Unreachable or Unsupported, else 0.
    int getError() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unreachable;
    int error_ = 0;
};
