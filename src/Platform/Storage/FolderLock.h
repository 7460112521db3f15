#pragma once

#include <filesystem>

namespace platform {

/// Claims a data folder for one copy of the game. The system drops the claim when the process ends,
/// however it ends, so no stale lock is ever left behind.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when another copy holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace platform
