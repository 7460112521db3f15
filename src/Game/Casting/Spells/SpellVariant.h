#pragma once

#include "Engine/Core/Enum.h"

namespace casting {

/// The look of a spell's views.
enum class SpellVariant { Default = 0, SpikyLog_Fire = 1, SpikyLog_Air = 2, SpikyLog_Ice = 3 };
ENGINE_ENUM(SpellVariant, Default, SpikyLog_Fire, SpikyLog_Air, SpikyLog_Ice)

}  // namespace casting
