/*
 * Downloads a sheet as text by rewriting its browser link into an export address and requesting
 * that. The address is built before the request is sent, so a malformed link throws without
 * network traffic. ExportAddress eats the link from left to right through TakeValue, which
 * advances the caller's view, so the order of those calls is part of the parsing.
 */
#include "Game/DevelopmentTools/Sheets/DesignSheetCSVLoader.h"

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Services/IHttp.h"

namespace devtools {
namespace {

/// If `text` begins with `prefix` and a value, takes both off and returns the value.
std::string_view TakeValue(std::string_view& text, std::string_view prefix, std::string_view terminators) {
    // On a mismatch the text stays untouched, so the next call can try another prefix at the same
    // spot.
    if (!text.starts_with(prefix)) {
        return {};
    }
    text.remove_prefix(prefix.size());
    // Without a terminator the value runs to the end. A terminator stays in the text:
    // "gid=7&range=A1" yields "7" and leaves "&range=A1", ready for the next prefix.
    const std::string_view value = text.substr(0, text.find_first_of(terminators));
    text.remove_prefix(value.size());
    return value;
}

}  // namespace

DesignSheetCSVLoader::DesignSheetCSVLoader(std::string host) : _host(std::move(host)) {
    if (_host.empty()) {
        throw engine::ArgumentNullError("host", "The spreadsheet service's host is not set.");
    }
}

std::string DesignSheetCSVLoader::LoadCsvFromDesignSheet(const std::string& linkToDesignSheet,
                                                         const std::string& exportFormat) const {
    const engine::HttpResponse response =
        engine::Service<engine::IHttp>().Get({.url = ExportAddress(linkToDesignSheet, exportFormat)});
    if (!response.Succeeded()) {
        throw engine::IoError(response.error);
    }
    engine::Log::Info(response.body);
    return response.body;
}

std::string DesignSheetCSVLoader::ExportAddress(std::string_view link,
                                                const std::string& exportFormat) const {
    constexpr std::string_view Documents = "/spreadsheets/d/";
    // The min turns "not found" into the link's length, which gives an empty rest instead of an
    // out-of-range exception from substr.
    std::string_view rest = link.substr(std::min(link.find(Documents), link.size()));
    // The slash after the id stays in rest, so a link that stops right after the id leaves rest
    // empty and is rejected below.
    const std::string_view document = TakeValue(rest, Documents, "/");
    // An id is one plain step of the path; anything else would ask the service for something other than an
    // export.
    if (document.empty() || rest.empty() || document.find_first_of("?#%.\\") != std::string_view::npos) {
        throw engine::Error(fmt::format("Invalid design sheet URL: {}", link));
    }
    // The last gid wins when the link has one in both query and fragment:
    // "/edit?gid=5#gid=5&range=A1" is cut to "gid=5&range=A1". Without a gid just the leading
    // slash goes, which is possible because rest is not empty here.
    const size_t sheetAt = rest.rfind("gid=");
    rest.remove_prefix(sheetAt == std::string_view::npos ? 1 : sheetAt);

    std::string address = fmt::format("{}{}{}/export?format={}", _host, Documents, document, exportFormat);
    if (const std::string_view sheet = TakeValue(rest, "gid=", "#&"); !sheet.empty()) {
        address += fmt::format("&gid={}", sheet);
    }
    if (const std::string_view range = TakeValue(rest, "&range=", "#&"); !range.empty()) {
        address += fmt::format("&range={}", range);
    }
    return address;
}

}  // namespace devtools
