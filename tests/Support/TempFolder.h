/*
 * Makes a directory with a unique name under the system's temporary folder, so that tests running
 * side by side do not share files.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace support {

/// An empty directory that is deleted, with all it holds, when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "wardkeep-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable string, and the path
        // is known only after it.
        if (!mkdtemp(pattern.data())) {
            throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
        }
        _path = pattern;
    }

    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace support
