/*
 * Folds parameters and flashes into a `Look`. Both kinds of parameter pass a strength and a colour
 * through one switch. Tint, alpha, scale and fill multiply, so their order does not matter, while
 * flashes are layered and the latest lies on top.
 */
#include "Engine/Render/RenderParameters.h"

#include <cmath>

#include "Engine/Core/Math.h"

namespace engine {

namespace {

void Apply(ParameterEffect effect, float strength, Color color, Look& look) {
    const float share = Clamp01(strength);
    switch (effect) {
        case ParameterEffect::None:
            break;
        case ParameterEffect::Tint:
            look.tint = look.tint * Lerp(White, color, share);
            break;
        case ParameterEffect::Alpha:
            look.tint.a *= share;
            break;
        case ParameterEffect::Scale:
            // Unclamped, unlike the other effects, so that a strength of 2 doubles the size.
            look.scale *= strength;
            break;
        case ParameterEffect::Fill:
            look.fill *= share;
            break;
        case ParameterEffect::Flash:
            look.AddFlash(color, share);
            break;
    }
}

}  // namespace

void Look::AddFlash(Color color, float amount) {
    const float added = Clamp01(amount * color.a);
    if (added > 0) {
        // Adding 0.5 over 0.5 gives a total of 0.75, of which the new colour takes 0.5 / 0.75, two
        // thirds.
        const float total = added + flash.a * (1 - added);
        flash = Lerp(flash, color, added / total);
        flash.a = total;
    }
}

void FloatParameter::ApplyTo(Look& look) const {
    Apply(drives, std::lerp(from, to, value), color, look);
}

void ColorParameter::ApplyTo(Look& look) const {
    const bool usesColor = drives == ParameterEffect::Tint || drives == ParameterEffect::Flash;
    // Tint and Flash already use the colour's alpha, so passing it as strength would count it
    // twice.
    Apply(drives, usesColor ? 1 : value.a, value, look);
}

}  // namespace engine
