#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace battlefield {

struct TimeScaleButton {
    float timeScale = 1;
    std::string buttonTextInCore;
    int minPlayerLevelToShow = 0;

    ENGINE_FIELDS(TimeScaleButton, timeScale, buttonTextInCore, minPlayerLevelToShow)
};

/// The two faster speeds of a match: the plain one, and the one that an advertisement unlocks.
class TimeScaleButtonsConfig final : public engine::Asset {
public:
    TimeScaleButton baseTimeScaleButtons;
    TimeScaleButton adTimeScaleButtons;

    ENGINE_FIELDS(TimeScaleButtonsConfig, baseTimeScaleButtons, adTimeScaleButtons)
};

}  // namespace battlefield
