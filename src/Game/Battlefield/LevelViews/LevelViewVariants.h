// The looks that a stage can name.
#pragma once

#include "Engine/Core/Enum.h"

namespace battlefield {

/// The battlefield that a stage is played on.
enum class LevelViewTemplateVariant {
    GreenHills_3_1,
    GreenHills_3_2,
    GreenHills_3_3,
    GreenHills_3_4,
    Desert_2,
    Ground_1_1,
    Ground_1_2,
    Ground_1_3,
    Ground_1_4,
    GreyFill,
    GreyCells,
    GreenHills_Creative
};
ENGINE_ENUM(LevelViewTemplateVariant, GreenHills_3_1, GreenHills_3_2, GreenHills_3_3, GreenHills_3_4,
            Desert_2, Ground_1_1, Ground_1_2, Ground_1_3, Ground_1_4, GreyFill, GreyCells,
            GreenHills_Creative)

/// The picture that stands for a stage on the main screen.
enum class StageMiniatureVariant {
    GreenHills_3_1,
    GreenHills_3_2,
    GreenHills_3_3,
    GreenHills_3_4,
    Desert_2,
    Ground_1_1,
    Ground_1_2,
    Ground_1_3,
    Ground_1_4
};
ENGINE_ENUM(StageMiniatureVariant, GreenHills_3_1, GreenHills_3_2, GreenHills_3_3, GreenHills_3_4, Desert_2,
            Ground_1_1, Ground_1_2, Ground_1_3, Ground_1_4)

}  // namespace battlefield
