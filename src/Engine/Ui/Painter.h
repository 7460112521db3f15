#pragma once

#include "Engine/Render/DrawList.h"

namespace ui {

/// Draws for one widget: takes its local units, and applies its placement and the tint it inherits.
class Painter {
public:
    Painter(engine::DrawList& list, const engine::Affine2& toScreen, engine::Color tint)
        : _list(list), _toScreen(toScreen), _tint(tint) {}

    void DrawSprite(const engine::Sprite& sprite, const engine::Rect& rect, engine::SpriteStyle style = {});
    void DrawRegion(const engine::AtlasRegion& region, const engine::Rect& rect, engine::Color color);
    void FillRect(const engine::Rect& rect, engine::Color color);

    /// Screen pixels in one local unit.
    float Scale() const;

    /// For drawing straight into the list, which is already clipped.
    engine::DrawList& List() { return _list; }
    const engine::Affine2& ToScreen() const { return _toScreen; }
    engine::Color Tinted(engine::Color color) const { return color * _tint; }

private:
    engine::DrawList& _list;
    engine::Affine2 _toScreen;
    engine::Color _tint;
};

}  // namespace ui
