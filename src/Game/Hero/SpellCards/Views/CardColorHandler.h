#pragma once

#include "Engine/Scene/Component.h"

namespace casting {
class RarityColorConfig;
}  // namespace casting

namespace ui {
class Image;
}  // namespace ui

namespace hero {

/// Tints a card in the colours of its rarity.
class CardColorHandler final : public engine::Component {
public:
    void SetColors(const casting::RarityColorConfig& config);

private:
    std::vector<engine::Ref<ui::Image>> firstColorImages;
    std::vector<engine::Ref<ui::Image>> secondColorImages;
    engine::Ref<ui::Image> borderImage;

    ENGINE_FIELDS(CardColorHandler, firstColorImages, secondColorImages, borderImage)
};

}  // namespace hero
