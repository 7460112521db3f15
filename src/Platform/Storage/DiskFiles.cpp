/*
 * Finds and reads the shipped assets on Linux. `Locate` turns a refused path into an empty one,
 * which `Exists` reports as absent, `Read` answers with an `IoError` and `List` with an empty
 * list.
 */
#include "Platform/Storage/DiskFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Core/Checked.h"

namespace platform {

namespace fs = std::filesystem;

// The link leads to the running program, so the folder does not depend on the working directory.
DiskFiles::DiskFiles(fs::path assets)
    : _programFolder(fs::read_symlink("/proc/self/exe").parent_path()),
      _assets(assets.empty() ? _programFolder / "assets" : std::move(assets)) {
    if (!fs::is_directory(_assets)) {
        throw engine::IoError("There is no assets folder at " + _assets.string() + ".");
    }
}

bool DiskFiles::Exists(std::string_view path) const {
    std::error_code ignored;
    return fs::is_regular_file(Locate(path), ignored);
}

std::string DiskFiles::Read(std::string_view path) const {
    std::ifstream file(Locate(path), std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so `Exists` must also confirm a
    // regular file.
    if (!file || !Exists(path)) {
        throw engine::IoError("Cannot read the asset '" + std::string(path) + "'.");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> DiskFiles::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Locate(folder), missing)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(_assets).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

fs::path DiskFiles::Locate(std::string_view path) const {
    const fs::path relative(path);
    // Joining an absolute path would discard the folder on the left.
    if (relative.is_absolute() || engine::Contains(relative, "..")) {
        return {};  // nothing outside the folder is an asset
    }
    return (path.starts_with("fonts/") ? _programFolder : _assets) / relative;
}

}  // namespace platform
