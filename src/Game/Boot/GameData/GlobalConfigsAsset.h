#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace rewards {
class GameProgressionConfig;
}

namespace boot {

/// The settings that several parts of the game share: the level curve and the spells to begin with.
class GlobalConfigsAsset final : public engine::Asset {
public:
    engine::Ref<rewards::GameProgressionConfig> progressionConfig;
    std::vector<SpellId> startSpells;

    ENGINE_FIELDS(GlobalConfigsAsset, progressionConfig, startSpells)
};

}  // namespace boot
