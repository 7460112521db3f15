#pragma once

#include <map>

#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {

/// Finds a sheet's columns by their headers, lower-cased and trimmed. Of two alike, the later one counts.
class HeaderIndexProvider {
public:
    /// Reads the first line of the text; throws when that is empty.
    void Initialize(std::string_view csvData);
    /// Throws for a key that the header lacks.
    int GetColumnIndex(std::string_view columnKey) const;

private:
    std::map<std::string, int, std::less<>> _columnNameIndex;
};

/// A row whose cells go by the keys of a header.
class NamedRow {
public:
    NamedRow(const SheetRow& row, const HeaderIndexProvider& header) : _row(row), _header(header) {}

    int Int(std::string_view key) const { return _row.Int(Column(key)); }
    float Float(std::string_view key) const { return _row.Float(Column(key)); }
    bool Flag(std::string_view key) const { return _row.Flag(Column(key)); }
    const std::string& Text(std::string_view key) const { return _row.Text(Column(key)); }

    std::optional<int> TryInt(std::string_view key) const { return _row.TryInt(Column(key)); }
    int OptionalInt(std::string_view key) const { return _row.OptionalInt(Column(key)); }
    /// For a decimal field whose column holds whole numbers; "1.5" reads as 0.
    float OptionalWhole(std::string_view key) const { return static_cast<float>(OptionalInt(key)); }
    float OptionalFloat(std::string_view key) const { return _row.OptionalFloat(Column(key)); }
    const std::string& OptionalText(std::string_view key) const { return _row.OptionalText(Column(key)); }

    template <class E>
    std::optional<E> TryEnum(std::string_view key) const {
        return _row.TryEnum<E>(Column(key));
    }

    casting::ModuleBoolParam BoolParam(std::string_view key) const {
        return common::ParserHelper::GetModuleBoolParam(_row.Fields(), Column(key));
    }

private:
    int Column(std::string_view key) const { return _header.GetColumnIndex(key); }

    const SheetRow& _row;
    const HeaderIndexProvider& _header;
};

}  // namespace devtools
