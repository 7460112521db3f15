/*
 * Appends lines to a file and moves it aside before a line would take it past its cap. The size is
 * measured anew for each line, so one batch may span two files.
 */
#include "Platform/LocalServices/JsonLinesFile.h"

#include <fstream>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(fs::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

bool JsonLinesFile::Append(const std::vector<std::string>& lines) const {
    bool complete = true;
    for (const std::string& line : lines) {
        // The newline needs a byte as well: with a cap of 100, a line of 99 fits and one of 100 is
        // skipped, while later lines are still tried.
        if (line.size() >= _maxBytes) {
            complete = false;
            continue;
        }
        std::error_code error;
        std::uintmax_t size = fs::is_regular_file(_file, error) ? fs::file_size(_file, error) : 0;
        if (size + line.size() >= _maxBytes) {
            fs::rename(_file, _file.string() + ".1", error);
            if (error) {
                return false;
            }
            size = 0;
        }
        if (!(std::ofstream(_file, std::ios::app | std::ios::binary) << line + '\n' << std::flush)) {
            fs::resize_file(_file, size, error);  // half a line would spoil the next one too
            return false;
        }
    }
    return complete;
}

}  // namespace platform
