/*
 * Claims a folder with `flock` on the folder itself, so no lock file is needed. Closing the
 * descriptor gives up the claim.
 */
#include "Platform/Storage/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Errors.h"

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The close-on-exec flag keeps programs that the game starts from inheriting the descriptor,
    // and the lock with it.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    // Saved first, because `close` may overwrite it.
    const int error = errno;
    if (_descriptor >= 0) {
        close(_descriptor);
    }
    if (error == EWOULDBLOCK) {
        throw engine::IoError(fmt::format("Another copy of the game is already using {}", folder.string()));
    }
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot lock {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace platform
