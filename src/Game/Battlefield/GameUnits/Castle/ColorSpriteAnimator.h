#pragma once

#include "Engine/Core/Color.h"
#include "Game/Battlefield/GameUnits/Castle/CastleDamageAnimatorController.h"

namespace engine {
class Renderer;
}

namespace battlefield {

/// Flashes sprites to a colour and back to those that they started with.
class ColorSpriteAnimator final : public ColorAnimator {
public:
    void UpdateView(float animationProgress01) override;

private:
    void FirstUpdate() override;

    engine::Color colorTo;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Color> _initialColor;  // of each renderer

    ENGINE_FIELDS(ColorSpriteAnimator, colorTo, renderers)
};

}  // namespace battlefield
