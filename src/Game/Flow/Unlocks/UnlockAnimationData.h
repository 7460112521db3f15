#pragma once

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Render/Sprite.h"

namespace flow {

/// What the unlock popup says about a feature.
struct UnlockAnimationData {
    engine::Sprite UnlockIcon;
    std::string UnlockTitle;
    std::string UnlockDescription;

    ENGINE_FIELDS(UnlockAnimationData, UnlockIcon, UnlockTitle, UnlockDescription)
};

}  // namespace flow
