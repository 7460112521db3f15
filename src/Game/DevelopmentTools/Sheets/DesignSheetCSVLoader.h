#pragma once

#include <string>

namespace devtools {

/// Downloads the export of a design sheet.
class DesignSheetCSVLoader {
public:
    /// `host` is the spreadsheet service, like "https://sheets.example.org". It has no default, and a link
    /// cannot change it.
    explicit DesignSheetCSVLoader(std::string host);

    /// Blocks until the text is there. Throws for a link that names no document and for a failed request.
    std::string LoadCsvFromDesignSheet(const std::string& linkToDesignSheet,
                                       const std::string& exportFormat) const;

private:
    std::string ExportAddress(std::string_view link, const std::string& exportFormat) const;

    std::string _host;
};

}  // namespace devtools
