#pragma once

#include "Engine/Scene/Layers.h"

namespace battlefield {

/// The tags and layers by which hits find their targets.
class TargetTagConstants {
public:
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Castle = "Castle";

    static engine::LayerMask EnemyLayerMask() { return engine::LayerMask::Of({Enemy}); }
    static engine::LayerMask CastleLayerMask() { return engine::LayerMask::Of({Castle}); }
};

}  // namespace battlefield
