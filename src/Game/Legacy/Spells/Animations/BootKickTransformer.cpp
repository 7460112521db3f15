/*
 * Poses the boot for the side it is shown for, by copying one configured set of values to its root
 * and view.
 */
#include "Game/Legacy/Spells/Animations/BootKickTransformer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Game/Legacy/Spells/Animations/BootKickAnimation.h"

namespace legacy {

ENGINE_REGISTER(BootKickTransformer, &BootKickTransformer::SetSettings)

void BootKickTransformer::SetSettings(bool forPlayer) {
    engine::Guarded([&] {
        // Entry 0 is for the player and entry 1 for the opponent, so their order in the list
        // matters.
        const BootKickTransformerSettings& settings = engine::At(transformerSettings, forPlayer ? 0 : 1);
        bootKickRoot->GetTransform().SetEuler(settings.rootRotation);
        bootKickView->SetLocalPosition(settings.viewPosition);
        bootKickView->SetLocalEuler(settings.viewRotation);
        bootKickView->SetLocalScale(settings.viewScale);
    });
}

}  // namespace legacy
