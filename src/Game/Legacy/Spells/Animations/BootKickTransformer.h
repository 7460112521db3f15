#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace legacy {

class BootKickAnimation;

struct BootKickTransformerSettings {
    std::string title;
    engine::Vec3 rootRotation;
    engine::Vec3 viewPosition;
    engine::Vec3 viewRotation;
    engine::Vec3 viewScale{1};

    ENGINE_FIELDS(BootKickTransformerSettings, title, rootRotation, viewPosition, viewRotation, viewScale)
};

/// Places the boot for the side that kicks.
class BootKickTransformer final : public engine::Component {
public:
    /// A failure is logged.
    void SetSettings(bool forPlayer);

private:
    engine::Ref<BootKickAnimation> bootKickRoot;
    engine::Ref<engine::Transform> bootKickView;
    std::vector<BootKickTransformerSettings> transformerSettings;  // the player's, then the other side's

    ENGINE_FIELDS(BootKickTransformer, bootKickRoot, bootKickView, transformerSettings)
};

}  // namespace legacy
