#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFill.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"

namespace ui {

/// How a picture meets a rectangle of another shape.
enum class Aspect {
    Auto,     // a nine-slice sprite stretches, any other is kept whole
    Stretch,  // fills the rectangle
    Keep,     // as large as fits inside it
    Cover,    // as small as covers it, reaching over two edges
};
ENGINE_ENUM(Aspect, Auto, Stretch, Keep, Cover)

/// Shows a sprite, or nothing when it has none. A `fill` below 1 shows a part of it: a nine-slice sprite
/// gets shorter and keeps its ends, any other is cut.
class Image final : public Element, public ILayoutSize {
public:
    const engine::Sprite& GetSprite() const { return sprite; }
    void SetSprite(engine::Sprite value);

    float Fill() const { return fill; }
    /// Clamped to 0..1.
    void SetFill(float amount);

    /// Gives the rectangle the sprite's design size.
    void SetNativeSize();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Painter& painter) override;

private:
    engine::Rect PictureRect() const;
    void ShortenToFill(engine::Rect& rect, engine::SpriteFill& cut) const;

    engine::Sprite sprite;
    Aspect aspect = Aspect::Auto;
    float sliceScale = 1;  // units that a design pixel of a nine-slice border takes
    float fill = 1;
    engine::FillDirection fillDirection = engine::FillDirection::Right;
    bool additive = false;

    ENGINE_FIELDS(Image, sprite, aspect, sliceScale, fill, fillDirection, additive)
};

}  // namespace ui
