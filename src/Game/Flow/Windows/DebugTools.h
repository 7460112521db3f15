#pragma once

#include "Engine/Assets/Asset.h"

namespace flow {

/// Switches that shorten the way into the game during development.
class DebugTools final : public engine::Asset {
public:
    bool SkipMetaTutorial() const { return skipMetaTutorial; }
    bool IsFastStartScreenEnabled() const { return isFastStartScreenEnabled; }

private:
    bool skipMetaTutorial = false;
    bool isFastStartScreenEnabled = false;

    ENGINE_FIELDS(DebugTools, skipMetaTutorial, isFastStartScreenEnabled)
};

}  // namespace flow
