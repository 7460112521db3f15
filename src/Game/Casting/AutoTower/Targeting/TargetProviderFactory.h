/*
 * Hands out shared target providers: one kind is asked for by spell id and picks enemies, the
 * other yields directions to shoot in.
 */
#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"

namespace casting {

class TargetProviderConstantsConfig;

/// Makes target providers that look through the current level's detector.
class TargetProviderFactory final : public engine::Component {
public:
    std::shared_ptr<ITargetProvider> CreateTargetProvider(boot::SpellId spellId) const;
    // Takes no spell id, so the spell cannot influence which direction provider comes back.
    std::shared_ptr<IDirectionTargetProvider> CreateDirectionTargetProvider() const;

private:
    engine::Ref<TargetProviderConstantsConfig> targetProviderConstants;

    ENGINE_FIELDS(TargetProviderFactory, targetProviderConstants)
};

}  // namespace casting
