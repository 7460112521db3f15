#pragma once

#include "Engine/Core/Enum.h"

namespace engine {

/// The shapes that a change from 0 to 1 can take. `Step` holds 0 and jumps at the end.
enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
ENGINE_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
            InOutSine, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

/// The eased share at `progress`, which is clamped to 0..1. Exactly 0 and 1 at the ends; the back and
/// elastic eases leave that range on the way.
float Evaluate(Ease ease, float progress);

}  // namespace engine
