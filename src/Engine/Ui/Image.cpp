/*
 * Draws a sprite into its object's rectangle and answers a layout that asks for its size. Drawing
 * fits the picture to the rectangle first, then shortens a nine-slice sprite that is partly
 * filled, and leaves the painter whatever cut remains. A new sprite is reported to the layout,
 * while a new fill is not, since the preferred size does not depend on it.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Painter.h"

namespace ui {

ENGINE_REGISTER(Image)

void Image::SetSprite(engine::Sprite value) {
    if (value != sprite) {
        sprite = std::move(value);
        PreferredSizeChanged(*this);
    }
}

void Image::SetFill(float amount) {
    fill = amount > 0 ? std::min(amount, 1.f) : 0;  // the NaN of 0 / 0 is an empty bar too
}

void Image::SetNativeSize() {
    GetRect().SetSize(sprite.Size());
}

float Image::PreferredWidth() {
    return sprite.Size().x;
}

// An unsliced sprite keeps its proportions: one of 100 by 50 asks for a height of 100 at width
// 200. The check for a sprite also keeps an empty one out of the division.
float Image::PreferredHeight(float width) {
    return sprite && !sprite.IsSliced() ? width * sprite.Size().y / sprite.Size().x : sprite.Size().y;
}

void Image::Draw(Painter& painter) {
    if (!sprite || fill <= 0) {
        return;
    }
    engine::Rect rect = PictureRect();
    engine::SpriteStyle style{.tint = GetColor(), .sliceScale = sliceScale, .fill = {fill, fillDirection}};
    if (fill < 1 && sprite.IsSliced()) {
        ShortenToFill(rect, style.fill);
    }
    painter.List().SetBlend(additive ? engine::Blend::Additive : engine::Blend::Alpha);
    painter.DrawSprite(sprite, rect, style);
    // The blend mode stays set on the list, so it goes back for whatever is drawn next.
    painter.List().SetBlend(engine::Blend::Alpha);
}

engine::Rect Image::PictureRect() const {
    const engine::Rect rect = GetRect().LocalRect();
    if (aspect == Aspect::Stretch || (aspect == Aspect::Auto && sprite.IsSliced())) {
        return rect;
    }
    const engine::Vec2 ratios = rect.Size() / sprite.Size();
    // For a 100 by 100 sprite in a 200 by 100 rectangle the ratios are 2 and 1, so Cover draws it
    // 200 by 200 and the others 100 by 100.
    const float scale = aspect == Aspect::Cover ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y);
    const engine::Vec2 half = sprite.Size() * scale / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::ShortenToFill(engine::Rect& rect, engine::SpriteFill& cut) const {
    using enum engine::FillDirection;
    if (fillDirection == Clockwise || fillDirection == CounterClockwise || rect.IsEmpty()) {
        return;
    }
    const int axis = fillDirection == Up || fillDirection == Down ? 1 : 0;
    const engine::SpriteSlice& slice = sprite.Slice();
    const float ends = (axis == 0 ? slice.left + slice.right : slice.top + slice.bottom) * sliceScale;
    const float wanted = rect.Size()[axis] * fill;
    // Shorter than its two ends it would be squashed, so the rest is cut off.
    const float length = std::max(wanted, std::min(ends, rect.Size()[axis]));
    // With a width of 200 and ends of 60 together, a fill of 0.5 gives length 100 and no cut. A
    // fill of 0.1 wants 20, so the length stays 60 and a third of it is shown.
    cut.amount = wanted / length;
    if (fillDirection == Right || fillDirection == Up) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
}

}  // namespace ui
