#include "Engine/Services/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Registry.h"

namespace engine {

void OpenUrl(const std::string& url) {
    const auto begins = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char lower, unsigned char given) { return lower == std::tolower(given); });
    };
    const bool bare = begins("www.");
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
    if (!printable || !(bare || begins("http://") || begins("https://") || begins("mailto:"))) {
        throw ArgumentError("url", "Not a web address: " + url);
    }
    Service<IUrlOpener>().Open(bare ? "https://" + url : url);
}

}  // namespace engine
