#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

enum class ExperienceChangeReason { Initial = 0, Kill = 1, Time = 2, Full = 3 };

/// Shows the experience gathered towards the next level of the match.
class ProgressBar : public engine::Component {
public:
    virtual void Setup(float maxProgress) = 0;
    virtual void SetProgress(float progress, ExperienceChangeReason reason, bool isLevelUp) = 0;
};

}  // namespace battlefield
