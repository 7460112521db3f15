#pragma once

#include "Engine/Scene/Component.h"

namespace rewards {
class SpellSmallFrameView;
}

namespace ui {
class Image;
}

namespace casting {

class SpellConfig;

/// Fills a card's background, frame and picture from its spell.
class CardUIBgArt : public engine::Component {
public:
    virtual void Initialize(const SpellConfig& config) = 0;
};

/// The spell's full picture in its rarity's frame.
class FullCardUIBgArt final : public CardUIBgArt {
public:
    void Initialize(const SpellConfig& config) override;

private:
    engine::Ref<ui::Image> cardArt;
    engine::Ref<ui::Image> outerBackgroundImage;
    engine::Ref<ui::Image> frameImage;

    ENGINE_FIELDS(FullCardUIBgArt, cardArt, outerBackgroundImage, frameImage)
};

/// The spell's icon in the small frame of the reward screens.
class SpellSmallFrameBgArt final : public CardUIBgArt {
public:
    void Initialize(const SpellConfig& config) override;

private:
    engine::Ref<rewards::SpellSmallFrameView> spellSmallFrameView;

    ENGINE_FIELDS(SpellSmallFrameBgArt, spellSmallFrameView)
};

}  // namespace casting
