#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerEvent.h"

namespace ui {
class Text;
}  // namespace ui

namespace flow {

/// Turns the web addresses in a text into links, and opens the one that is tapped. The text must take
/// touches.
class RichTextHyperlink final : public engine::Component, public ui::IPointerHandler {
public:
    /// Runs by itself at the first update; call it again only after setting a new text.
    void CheckLinks();
    /// The markup of a link, whose middle is left out when it is long.
    static std::string ShortLink(const std::string& link);

    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    void FirstUpdate() override { CheckLinks(); }

    engine::Ref<ui::Text> textMessage;

    ENGINE_FIELDS(RichTextHyperlink, textMessage)
};

}  // namespace flow
