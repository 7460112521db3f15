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

void Painter::DrawQuad(const engine::Sprite& sprite, const std::array<engine::Vec2, 4>& corners,
                       engine::Color color, bool additive) {
    const auto corner = [&](int index, engine::Vec2 uv) {
        return engine::MeshVertex{_toScreen.Point(corners[index]), uv, Tinted(color)};
    };
    const std::array strip{corner(0, {0, 0}), corner(1, {1, 0}), corner(3, {0, 1}), corner(2, {1, 1})};
    engine::Atlas& atlas = _list.GetAtlas();
    _list.SetBlend(additive ? engine::Blend::Additive : engine::Blend::Alpha);
    _list.DrawStrip(sprite ? atlas.Picture(sprite, Scale()) : atlas.White(), strip);
    _list.SetBlend(engine::Blend::Alpha);
}

float Painter::Scale() const {
    return std::max(glm::length(_toScreen.x), glm::length(_toScreen.y));
}

}  // namespace ui
