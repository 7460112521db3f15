#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The read-only files shipped with the game. Paths are relative to the assets folder, with forward slashes.
class IFiles {
public:
    virtual ~IFiles() = default;

    virtual bool Exists(std::string_view path) const = 0;

    /// The file's bytes; throws `IoError`. Any thread may call this.
    virtual std::string Read(std::string_view path) const = 0;

    /// The paths of all files below `folder` ("" for all), sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace engine
