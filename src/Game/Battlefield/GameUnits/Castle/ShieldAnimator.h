/*
 * Shares one flash between two kinds of shield animator. The base class stores the initial colour
 * and does the updates, while a derived class only supplies the colour to flash to.
 */
#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Game/Battlefield/GameUnits/Castle/CastleDamageAnimatorController.h"

namespace engine {
class Renderer;
}

namespace battlefield {

/// Flashes the two colour parameters of the castle's shield, as far as its renderer has them.
class ShieldAnimator : public ColorAnimator {
public:
    static constexpr std::string_view ShieldColorPropertyName = "_Color";
    static constexpr std::string_view LineColorPropertyName = "_LineColor";

    void UpdateView(float animationProgress01) final;

private:
    void FirstUpdate() final;
    // Receives the colour stored at the first update, not the one showing, so repeated hits do not
    // build on each other.
    virtual engine::Color FlashColor(engine::Color initial) const = 0;

    engine::Ref<engine::Renderer> targetRenderer;
    // Empty until the first update, and UpdateView does nothing while it is.
    std::optional<engine::Color> _shieldInitialColor;

    ENGINE_FIELDS(ShieldAnimator, targetRenderer)
};

// Keeps the shield's own colour and changes only its alpha.
class ShieldAlphaAnimator final : public ShieldAnimator {
private:
    engine::Color FlashColor(engine::Color initial) const override { return initial.WithAlpha(targetAlpha); }

    float targetAlpha = 1;

    ENGINE_FIELDS(ShieldAlphaAnimator, targetAlpha)
};

// Flashes to a fixed colour, whatever the initial one was.
class ShieldColorAnimator final : public ShieldAnimator {
private:
    engine::Color FlashColor(engine::Color) const override { return colorTo; }

    engine::Color colorTo;

    ENGINE_FIELDS(ShieldColorAnimator, colorTo)
};

}  // namespace battlefield
