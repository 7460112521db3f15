/*
 * Cuts sheet text into lines and lines into tab-separated cells.
 */
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

#include "Engine/Core/Strings.h"

namespace devtools {

std::vector<std::string> SheetRow::Lines(std::string_view text) {
    // The pair must be replaced before the lone carriage return; otherwise "\r\n" would become two
    // line feeds and add an empty line.
    std::vector<std::string> lines =
        engine::Split(engine::Replace(engine::Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::vector<SheetRow> SheetRow::ReadAll(std::string_view csvData) {
    const std::vector<std::string> lines = Lines(csvData);
    return {lines.begin(), lines.end()};
}

SheetRow::SheetRow(std::string_view line) : _fields(engine::Split(line, Divider)) {}

}  // namespace devtools
