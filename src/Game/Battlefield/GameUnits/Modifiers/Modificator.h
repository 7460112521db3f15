#pragma once

#include "Engine/Core/Enum.h"

namespace battlefield {

/// `AffectAnimationSpeed` scales a unit's animation along with its speed.
enum class ModificatorType { Default = 0, AffectAnimationSpeed = 1 };
ENGINE_ENUM(ModificatorType, Default, AffectAnimationSpeed)

/// A factor on a stat: 1 is neutral and 0 stops.
struct Modificator {
    battlefield::ModificatorType ModificatorType = ModificatorType::Default;
    float Value = 1;
};

}  // namespace battlefield
