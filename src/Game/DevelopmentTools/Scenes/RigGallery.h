#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace devtools {

/// Takes every rig below it through its animations, one every `stepSeconds`, over and over: enemies stand,
/// walk, strike, flinch and die, while the mage drops in, casts in both ways, wins and loses.
class RigGallery final : public engine::Component {
private:
    void WhenEnabled() override;
    engine::Routine Show();

    /// Sets a parameter on the rigs that have it. 1 fires a trigger.
    void Set(std::string_view parameter, float value = 1);
    void Revive();

    float stepSeconds = 2;

    ENGINE_FIELDS(RigGallery, stepSeconds)
};

}  // namespace devtools
