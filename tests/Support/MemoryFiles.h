#pragma once

#include <map>

#include "Platform/Storage/DiskFiles.h"

namespace support {

/// The shipped assets with a test's own files laid over them.
class MemoryFiles final : public engine::IFiles {
public:
    void Add(std::string path, std::string text) { _added[std::move(path)] = std::move(text); }
    /// Leaves the shipped files out of `List`; they can still be read.
    void ListOnlyAdded() { _listsShipped = false; }

    bool Exists(std::string_view path) const override;
    std::string Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    platform::DiskFiles _shipped;
    std::map<std::string, std::string, std::less<>> _added;
    bool _listsShipped = true;
};

}  // namespace support
