/*
 * Maps the column names in a sheet's first line to their positions and answers lookups by name.
 * Initialize has to run first, since every lookup in an empty map throws; a later call replaces
 * the earlier columns.
 */
#include "Game/DevelopmentTools/Sheets/Bonuses/HeaderIndexProvider.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Strings.h"

namespace devtools {

void HeaderIndexProvider::Initialize(std::string_view csvData) {
    // Without a line break the search gives npos, and the whole text is taken as the header.
    const std::string_view line = csvData.substr(0, csvData.find_first_of("\r\n"));
    if (line.empty()) {
        throw engine::ArgumentNullError("csvData", "The sheet has no header.");
    }
    _columnNameIndex.clear();
    const SheetRow header(line);
    for (int column = 0; column < engine::Count(header.Fields()); ++column) {
        // Unnamed columns get no entry but still count, so "id,,Title" gives id 0 and title 2.
        if (const std::string& name = header.Fields()[column]; !name.empty()) {
            _columnNameIndex[engine::Trim(engine::ToLower(name))] = column;
        }
    }
}

int HeaderIndexProvider::GetColumnIndex(std::string_view columnKey) const {
    // The key is compared as it stands, so callers must pass it in lower case and without outer
    // spaces.
    const auto found = _columnNameIndex.find(columnKey);
    if (found == _columnNameIndex.end()) {
        throw engine::ArgumentOutOfRangeError("columnKey", "Unknown columnKey " + std::string(columnKey));
    }
    return found->second;
}

}  // namespace devtools
