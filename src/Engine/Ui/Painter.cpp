/*
 * Forwards one widget's drawing calls to the draw list, adding the widget's placement and
 * multiplying each colour by the inherited tint on the way.
 */
#include "Engine/Ui/Painter.h"

#include <algorithm>

namespace ui {

void Painter::DrawSprite(const engine::Sprite& sprite, const engine::Rect& rect, engine::SpriteStyle style) {
    style.tint = Tinted(style.tint);
    _list.DrawSprite(sprite, _toScreen, rect, style);
}

void Painter::DrawRegion(const engine::AtlasRegion& region, const engine::Rect& rect, engine::Color color) {
    _list.DrawRegion(region, _toScreen, rect, Tinted(color));
}

void Painter::FillRect(const engine::Rect& rect, engine::Color color) {
    if (color.a > 0) {
        _list.FillRect(_toScreen, rect, Tinted(color));
    }
}

float Painter::Scale() const {
    // Under uneven scaling the longer axis wins: columns of length 2 and 3 give 3.
    return std::max(glm::length(_toScreen.x), glm::length(_toScreen.y));
}

}  // namespace ui
