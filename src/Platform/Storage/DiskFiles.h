#pragma once

#include <filesystem>

#include "Engine/Assets/Files.h"

namespace platform {

/// The shipped files in a folder on disk. Paths that begin with "fonts/" lead to the fonts beside the
/// program.
class DiskFiles final : public engine::IFiles {
public:
    /// Without a folder, "assets" beside the program. Throws `IoError` when it is missing.
    explicit DiskFiles(std::filesystem::path assets = {});

    bool Exists(std::string_view path) const override;
    std::string Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::filesystem::path Locate(std::string_view path) const;

    std::filesystem::path _programFolder;
    std::filesystem::path _assets;
};

}  // namespace platform
