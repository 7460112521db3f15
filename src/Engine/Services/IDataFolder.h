#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The player's writable folder. Safe to use from worker tasks.
///
/// A path is relative to the folder or begins with `Path()`. One that leads outside the folder is refused,
/// and every failure throws.
class IDataFolder {
public:
    virtual ~IDataFolder() = default;

    /// The folder's absolute path, without a final slash.
    virtual std::string Path() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    /// The whole file, or nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The absolute paths of the files in `directory` whose names end in `suffix`, sorted. The directory
    /// must exist.
    virtual std::vector<std::string> List(const std::string& directory,
                                          std::string_view suffix = {}) const = 0;

    /// Replaces the file whole or not at all, and makes the directories on the way to it.
    virtual void Write(const std::string& path, std::string_view text) = 0;
    /// Deletes the file if there is one.
    virtual void Remove(const std::string& path) = 0;
};

}  // namespace engine
