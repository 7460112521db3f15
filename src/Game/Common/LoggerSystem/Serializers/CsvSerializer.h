#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"

namespace common {

/// Joins values into one comma-separated line, without quoting. An empty optional is an empty field.
class CsvSerializer {
public:
    template <class... Values>
    static std::string Serialize(const Values&... objects) {
        return engine::Join(std::vector<std::string>{engine::ToText(objects)...}, ",");
    }
};

}  // namespace common
