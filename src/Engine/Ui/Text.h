#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"

namespace ui {

/// Shows a rich text (see `engine::RichText`) in its rectangle, shrinking it as far as `minSize` to fit.
/// Setting the same text again costs nothing, and a text is not measured until something needs it.
class Text final : public Element, public ILayoutSize {
public:
    /// As it was set, with its tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// What the player reads, without tags and sprites.
    std::string VisibleText() const;

    float FontSize() const { return size; }
    void SetFontSize(float value);

    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(engine::Vec2 screenPoint);

    /// Where each character stands, in the rectangle's local units.
    const engine::TextLayout& Layout();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Painter& painter) override;

private:
    engine::RichText Parse() const;
    engine::TextFormat Format() const;
    const engine::ShapedText& Shaped();
    void Invalidate();

    std::string text;
    bool richText = true;  // false shows tags as they stand, as for a name that a player typed
    engine::FontWeight weight = engine::FontWeight::ExtraBold;
    float size = 44;
    float minSize = 32;  // 0 never shrinks
    bool wrap = false;
    float lineHeight = 1.15f;  // times the size
    engine::TextAlign align = engine::TextAlign::Center;
    engine::TextVerticalAlign verticalAlign = engine::TextVerticalAlign::Middle;
    float outline = 0;
    float shadow = 0;  // how far the outline is drawn out downwards
    engine::Color outlineColor{0.165f, 0.106f, 0.239f, 1};

    std::optional<engine::ShapedText> _shaped;
    std::vector<engine::Sprite> _sprites;
    std::optional<engine::TextLayout> _layout;
    engine::Rect _layoutBox;

    ENGINE_FIELDS(Text, text, richText, weight, size, minSize, wrap, lineHeight, align, verticalAlign,
                  outline, shadow, outlineColor)
};

}  // namespace ui
