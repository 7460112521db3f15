/*
 * Shows text through two caches that are filled on demand. Shaped depends on the text, and Layout
 * on the shaped text, the format and the rectangle. Drawing, measuring and link lookup all go
 * through them, so nothing is prepared until one of these asks. Invalidate drops the layout and
 * reports that the preferred size may differ.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/Text/TextSprites.h"
#include "Engine/Ui/Painter.h"

namespace ui {

ENGINE_REGISTER(Text)

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        // Only new text needs new shaping; SetFontSize keeps it, because the size enters later,
        // through Format.
        _shaped.reset();
        Invalidate();
    }
}

std::string Text::VisibleText() const {
    return Parse().VisibleText();
}

void Text::SetFontSize(float value) {
    if (value != size) {
        size = value;
        Invalidate();
    }
}

std::optional<std::string> Text::LinkAt(engine::Vec2 screenPoint) {
    return Shaped().LinkAt(Layout(), ScreenToLocal(GetRect(), screenPoint));
}

const engine::TextLayout& Text::Layout() {
    const engine::Rect box = GetRect().LocalRect();
    // Comparing the box catches a resized rectangle, which does not go through Invalidate.
    if (!_layout || box != _layoutBox) {
        _layout = Shaped().Arrange(Format(), box);
        _layoutBox = box;
    }
    return *_layout;
}

float Text::PreferredWidth() {
    return Shaped().Measure(Format(), 0).x;
}

float Text::PreferredHeight(float width) {
    return Shaped().Measure(Format(), width).y;
}

void Text::Draw(Painter& painter) {
    const engine::TextLook look{.color = GetColor(),
                                .outlineColor = outlineColor,
                                .tint = painter.Tinted(engine::White),
                                .outline = outline / size,
                                .shadow = shadow / size};
    if (size > 0 && look.color.a * look.tint.a > 0) {
        engine::TextPainter(painter.List(), painter.ToScreen(), Shaped(), Layout()).Draw(look, _sprites);
    }
}

engine::RichText Text::Parse() const {
    return richText ? engine::RichText::Parse(text) : engine::RichText::Plain(text);
}

engine::TextFormat Text::Format() const {
    return {size, minSize, wrap, lineHeight, align, verticalAlign};
}

const engine::ShapedText& Text::Shaped() {
    if (!_shaped) {
        engine::RichText parsed = Parse();
        // Must run before the parsed text is moved away on the next line. Draw relies on the
        // sprites being filled here.
        _sprites = engine::TextSprites::Resolve(parsed);
        _shaped.emplace(std::move(parsed), weight, engine::Service<engine::IGlyphs>());
    }
    return *_shaped;
}

void Text::Invalidate() {
    _layout.reset();
    PreferredSizeChanged(*this);
}

}  // namespace ui
