/*
 * Finds the root tag of an SVG text with a plain scan, not a full XML parser. The constructor
 * copies the attributes and notes where their text begins and ends. `Numbers` reads the copies,
 * while `Rewrite` splices a new attribute list between the two offsets, so it must be given the
 * same text again.
 */
#include "Engine/Render/SvgRoot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"

namespace engine {

namespace {

constexpr std::string_view Opening = "<svg";
constexpr std::string_view Blanks = " \t\r\n";

std::size_t Require(std::size_t found) {
    if (found == std::string_view::npos) {
        throw FormatError("not a complete SVG document");
    }
    return found;
}

std::size_t FindRoot(std::string_view svg) {
    std::size_t at = Require(svg.find('<'));
    while (!svg.substr(at).starts_with(Opening)) {
        // A comment is skipped to its own end mark, since it may itself contain ">" or "<svg".
        const std::size_t end = Require(svg.find(svg.substr(at).starts_with("<!--") ? "-->" : ">", at));
        at = Require(svg.find('<', end));
    }
    return at;
}

}  // namespace

SvgRoot::SvgRoot(std::string_view svg) : _attributesBegin(FindRoot(svg) + Opening.size()) {
    std::size_t at = Require(svg.find_first_not_of(Blanks, _attributesBegin));
    while (svg[at] != '>' && svg[at] != '/') {
        const std::size_t nameEnd = Require(svg.find_first_of("= \t\r\n", at));
        const std::size_t open = Require(svg.find_first_of("\"'", nameEnd));
        // Only the same kind of quote closes a value, so it may hold the other kind.
        const std::size_t close = Require(svg.find(svg[open], open + 1));
        _attributes.emplace(svg.substr(at, nameEnd - at), svg.substr(open + 1, close - open - 1));
        at = Require(svg.find_first_not_of(Blanks, close + 1));
    }
    _attributesEnd = at;
    // A root that closes itself has no end tag; for any other, a missing one means the text was
    // cut short.
    Require(svg.find(svg[at] == '/' ? "/>" : "</svg>", at));
}

std::vector<float> SvgRoot::Numbers(const std::string& attribute, std::size_t count) const {
    const auto found = _attributes.find(attribute);
    if (found == _attributes.end()) {
        return {};
    }
    std::vector<float> numbers;
    std::string_view rest = found->second;
    for (;;) {
        // With only separators left the search gives npos, which the minimum turns into the whole
        // rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(", \t\r\n"), rest.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{} || !std::isfinite(number)) {
            break;
        }
        numbers.push_back(number);
        rest.remove_prefix(end - rest.data());
    }
    // One number may be followed by a unit of pixels: "24px" leaves "px" and passes for a count of
    // 1, while "50%" throws.
    if (numbers.size() != count || !(rest.empty() || rest == "px")) {
        throw FormatError(fmt::format("{}=\"{}\" is not {} number(s)", attribute, found->second, count));
    }
    return numbers;
}

std::string SvgRoot::Rewrite(std::string_view svg, std::map<std::string, std::string> changes) const {
    // Inserting skips names that are already there, so a change wins over the document's own
    // value.
    changes.insert(_attributes.begin(), _attributes.end());
    std::string result(svg.substr(0, _attributesBegin));
    for (const auto& [name, value] : changes) {
        // A value read from the document lacks the quote that enclosed it, so one of the two kinds
        // always fits.
        result +=
            fmt::format(" {0}={1}{2}{1}", name, value.find('"') == std::string::npos ? '"' : '\'', value);
    }
    return result.append(svg.substr(_attributesEnd));
}

}  // namespace engine
