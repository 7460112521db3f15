#pragma once

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Enum.h"

namespace engine {

/// A renderer's colour, flash and parameters, and those of the groups around it, worked out for one frame.
struct Look {
    /// Paints `color` over the present flash, `amount` (0..1) strong.
    void AddFlash(Color color, float amount);

    Color tint{1, 1, 1, 1};
    Color flash{1, 1, 1, 0};  // alpha is its strength
    float scale = 1;
    float fill = 1;
};

enum class ParameterEffect { None, Tint, Alpha, Scale, Fill, Flash };
ENGINE_ENUM(ParameterEffect, None, Tint, Alpha, Scale, Fill, Flash)

/// A number that code sets by name and whose effect the template chooses. The effect's strength runs from
/// `from` at value 0 to `to` at value 1, and on beyond. Tint and Flash move towards `color`.
struct FloatParameter {
    void ApplyTo(Look& look) const;

    std::string name;
    ParameterEffect drives = ParameterEffect::None;
    float value = 0;
    float from = 0;
    float to = 1;
    Color color{1, 1, 1, 1};

    ENGINE_FIELDS(FloatParameter, name, drives, value, from, to, color)
};

/// A colour that code sets by name. It tints, or flashes as strongly as its alpha; the other effects take
/// its alpha as their strength.
struct ColorParameter {
    void ApplyTo(Look& look) const;

    std::string name;
    ParameterEffect drives = ParameterEffect::Tint;
    Color value{1, 1, 1, 1};

    ENGINE_FIELDS(ColorParameter, name, drives, value)
};

}  // namespace engine
