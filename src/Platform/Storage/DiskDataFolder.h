#pragma once

#include <filesystem>
#include <mutex>

#include "Engine/Services/IDataFolder.h"

namespace platform {

/// The data folder as a directory on the disk.
class DiskDataFolder final : public engine::IDataFolder {
public:
    explicit DiskDataFolder(const std::filesystem::path& root);

    std::string Path() const override { return _root.string(); }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& directory, std::string_view suffix = {}) const override;
    void Write(const std::string& path, std::string_view text) override;
    void Remove(const std::string& path) override;

private:
    std::filesystem::path Resolve(const std::string& path) const;

    std::filesystem::path _root;
    std::mutex _writing;  // two writers of one file would share its draft
};

}  // namespace platform
