#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace devtools {

/// A JSON text that comes from a two-column sheet.
class JsonConfigLoader final : public engine::Asset {
public:
    const std::string& Json() const { return _json; }

    /// Each line with a comma is a key and a value, split at the last one. A repeated key is an error.
    static std::string ParseCSVToJson(std::string_view csvData);

private:
    std::string _json;
    std::string _linkToDesignSheet1;

    ENGINE_FIELDS(JsonConfigLoader, _json, _linkToDesignSheet1)
};

}  // namespace devtools
