#pragma once

#include "Engine/Scene/Component.h"

namespace devtools {

/// Loads every frame with useless work, to try the game at a lower frame rate.
class MakeMeSlow final : public engine::Component {
private:
    void Update() override;
};

}  // namespace devtools
