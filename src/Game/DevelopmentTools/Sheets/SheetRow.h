#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Common/Helpers/ParserHelper.h"

namespace devtools {

/// One line of a design sheet's tab-separated export. Cells are read by `common::ParserHelper`, whose errors
/// end the whole parse; an optional number that is absent reads as 0.
class SheetRow {
public:
    static constexpr const char* ExportFormat = "tsv";
    static constexpr char Divider = '\t';

    /// A line ends at a line feed, a carriage return or both; a final break adds no line.
    static std::vector<std::string> Lines(std::string_view text);
    static std::vector<SheetRow> ReadAll(std::string_view csvData);

    explicit SheetRow(std::string_view line);

    const common::ParserHelper::Row& Fields() const { return _fields; }

    int Int(int column) const { return Parser::ParseIntCell(_fields, column); }
    float Float(int column) const { return Parser::ParseFloatCell(_fields, column); }
    bool Flag(int column) const { return Parser::ParseBoolCell(_fields, column); }
    const std::string& Text(int column) const { return Parser::ParseStringCell(_fields, column); }

    std::optional<int> TryInt(int column) const { return Parser::TryParseIntCell(_fields, column); }
    int OptionalInt(int column) const { return TryInt(column).value_or(0); }
    float OptionalFloat(int column) const { return Parser::TryParseFloatCell(_fields, column).value_or(0); }
    const std::string& OptionalText(int column) const {
        return Parser::ParseStringNullableCell(_fields, column);
    }

    template <class E>
    E Enum(int column) const {
        return Parser::ParseEnumCell<E>(_fields, column);
    }

    /// Nothing for an empty cell; an unknown name is still an error.
    template <class E>
    std::optional<E> TryEnum(int column) const {
        return Parser::TryParseEnumCell<E>(_fields, column);
    }

private:
    using Parser = common::ParserHelper;

    common::ParserHelper::Row _fields;
};

}  // namespace devtools
