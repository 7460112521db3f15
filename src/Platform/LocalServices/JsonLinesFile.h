#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// A log of one JSON value a line that cannot fill the disk. When a line would take the file beyond its cap,
/// the file becomes `NAME.1`, replacing the one before, and a new one begins.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultCap = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = DefaultCap);

    /// Tells whether every line was written; one longer than the cap never is. Does not throw.
    bool Append(const std::vector<std::string>& lines) const;

private:
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
};

}  // namespace platform
