#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The opening tag of an SVG document.
class SvgRoot {
public:
    /// Throws if there is no such tag, or the document is cut short.
    explicit SvgRoot(std::string_view svg);

    /// The `count` numbers of an attribute, or none if it is absent. Throws if it holds anything else.
    std::vector<float> Numbers(const std::string& attribute, std::size_t count) const;

    /// `svg`, the document this was read from, with the given attributes of its root set.
    std::string Rewrite(std::string_view svg, std::map<std::string, std::string> changes) const;

private:
    std::map<std::string, std::string> _attributes;
    std::size_t _attributesBegin = 0;
    std::size_t _attributesEnd = 0;
};

}  // namespace engine
