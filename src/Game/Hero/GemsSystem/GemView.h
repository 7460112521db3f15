#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace ui {
class Image;
}

namespace hero {

class GemsUIInfoCollection;

/// A gem's icon: the cut of its rarity under the symbol of its effect.
class GemView final : public engine::Component {
public:
    void SetUp(const Gem& gem);
    void SetUp(engine::Sprite form, engine::Sprite effect);

private:
    engine::Ref<ui::Image> gemFormImage;
    engine::Ref<ui::Image> gemEffectImage;
    engine::Ref<GemsUIInfoCollection> gemsUIInfoCollection;

    ENGINE_FIELDS(GemView, gemFormImage, gemEffectImage, gemsUIInfoCollection)
};

}  // namespace hero
