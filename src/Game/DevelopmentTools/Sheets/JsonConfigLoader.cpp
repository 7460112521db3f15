/*
 * Collects the lines of a sheet as pairs of strings and dumps them as JSON.
 */
#include "Game/DevelopmentTools/Sheets/JsonConfigLoader.h"

#include "Engine/Assets/Register.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {

ENGINE_REGISTER(JsonConfigLoader)

std::string JsonConfigLoader::ParseCSVToJson(std::string_view csvData) {
    engine::OrderedMap<std::string, std::string> pairs;
    for (const std::string& line : SheetRow::Lines(csvData)) {
        if (const size_t comma = line.rfind(','); comma != std::string::npos) {
            // "a,b,1" gives the key "a,b" and the value "1", and "a," gives an empty value; lines
            // without a comma are dropped.
            pairs.Add(line.substr(0, comma), line.substr(comma + 1));
        }
    }
    return engine::ToJson(pairs).Dump();
}

}  // namespace devtools
