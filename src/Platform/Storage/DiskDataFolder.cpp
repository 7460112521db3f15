/*
 * Keeps the game's data as files below one root folder. The methods that take a path send it
 * through `Resolve` before they touch the disk. `Write` swaps in a finished draft, so a reader
 * finds the old text or the new, not a part.
 */
#include "Platform/Storage/DiskDataFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"

namespace platform {

namespace fs = std::filesystem;

// "/data", "/data/" and "/data/." all become "/data". A trailing slash would leave an empty last
// element, which no path in `Resolve` would match.
DiskDataFolder::DiskDataFolder(const fs::path& root)
    : _root((fs::absolute(root) / "").lexically_normal().parent_path()) {}

fs::path DiskDataFolder::Resolve(const std::string& path) const {
    const fs::path full = (_root / path).lexically_normal();
    // The comparison goes element by element: with the root "/data", "../data2/a" becomes
    // "/data2/a" and is refused, though the text begins alike.
    if (std::ranges::mismatch(_root, full).in1 != _root.end()) {
        throw engine::ArgumentError("path", fmt::format("{} is outside the data folder", path));
    }
    return full;
}

bool DiskDataFolder::Exists(const std::string& path) const {
    return fs::exists(Resolve(path));
}

std::optional<std::string> DiskDataFolder::Read(const std::string& path) const {
    const fs::path file = Resolve(path);
    // A missing file gives no value; one that exists but cannot be opened throws.
    if (!fs::is_regular_file(file)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw engine::IoError(fmt::format("Cannot read {}", file.string()));
    }
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::vector<std::string> DiskDataFolder::List(const std::string& directory, std::string_view suffix) const {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Resolve(directory))) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
            files.push_back(entry.path().string());
        }
    }
    // A directory is read in no particular order.
    std::ranges::sort(files);
    return files;
}

void DiskDataFolder::Write(const std::string& path, std::string_view text) {
    const fs::path file = Resolve(path);
    if (fs::is_directory(file)) {
        throw engine::ArgumentError("path", fmt::format("{} is a directory", file.string()));
    }
    const fs::path draft = file.string() + ".draft";
    const std::scoped_lock lock(_writing);
    fs::create_directories(file.parent_path());
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    // Closing flushes the stream, so a full disk may show only now. The old file is still
    // untouched.
    if (!stream) {
        fs::remove(draft);
        throw engine::IoError(fmt::format("Cannot write {}", file.string()));
    }
    fs::rename(draft, file);
}

void DiskDataFolder::Remove(const std::string& path) {
    if (const fs::path file = Resolve(path); fs::is_regular_file(file)) {
        fs::remove(file);
    }
}

}  // namespace platform
