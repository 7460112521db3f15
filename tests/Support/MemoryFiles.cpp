/*
 * Looks among the added texts first and on the disk second, so an added file hides the shipped one
 * at the same path.
 */
#include "Support/MemoryFiles.h"

#include <set>

namespace support {

bool MemoryFiles::Exists(std::string_view path) const {
    return _added.contains(path) || _shipped.Exists(path);
}

std::string MemoryFiles::Read(std::string_view path) const {
    const auto added = _added.find(path);
    return added != _added.end() ? added->second : _shipped.Read(path);
}

std::vector<std::string> MemoryFiles::List(std::string_view folder) const {
    // The set lists a path once even if it is both shipped and added, and puts the result in
    // order.
    std::set<std::string> paths;
    if (_listsShipped) {
        const std::vector<std::string> shipped = _shipped.List(folder);
        paths.insert(shipped.begin(), shipped.end());
    }
    for (const auto& [path, text] : _added) {
        // Compares the start of the path only, so files in deeper folders are listed too.
        if (path.starts_with(folder)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace support
