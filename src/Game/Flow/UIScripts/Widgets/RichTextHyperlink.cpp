/*
 * Wraps the web addresses of a text in link markup and opens the one under a tap. ShortLink keeps
 * the full address as the link's target even when the shown text is cut, and OnPointerClick reads
 * that target back.
 */
#include "Game/Flow/UIScripts/Widgets/RichTextHyperlink.h"

#include <regex>

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Services/UrlOpener.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace flow {

ENGINE_REGISTER(RichTextHyperlink)

void RichTextHyperlink::CheckLinks() {
    const std::regex address(R"((http://|https://|www\.)[A-Z0-9.-:]+\.[0-9A-Z?;~&#=\-_./]{2,})",
                             std::regex::icase);
    std::string rest = textMessage->GetText();
    std::string marked;
    // Only the part after each match is searched next, so the markup just added, which holds the
    // address again, is not matched a second time in this pass.
    for (std::smatch match; std::regex_search(rest, match, address); rest = match.suffix().str()) {
        marked += match.prefix().str() + ShortLink(match.str());
    }
    textMessage->SetText(marked + rest);
}

std::string RichTextHyperlink::ShortLink(const std::string& link) {
    constexpr size_t Longest = 28;
    constexpr size_t Head = 9;
    constexpr size_t Tail = 16;
    // A cut address shows 9 + 3 + 16 = 28 characters, exactly the limit, so one of 29 characters
    // already loses its middle.
    const std::string shown =
        link.size() <= Longest ? link : link.substr(0, Head) + "..." + link.substr(link.size() - Tail);
    return fmt::format("<#7f7fe5><u><link=\"{0}\">{1}</link></u></color>", link, shown);
}

void RichTextHyperlink::OnPointerClick(const ui::PointerEvent& event) {
    const std::string link = textMessage->LinkAt(event.position).value_or("");
    if (!link.empty()) {
        common::Logger::LogDebug(this, "Open link " + link);
        engine::Guarded([&] { engine::OpenUrl(link); });
    }
}

}  // namespace flow
