/*
 * Pairs kinds of evolution with their sprites in an asset.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace hero {

struct EvolutionIcon {
    boot::EvolutionType evolutionType{};
    engine::Sprite icon;

    ENGINE_FIELDS(EvolutionIcon, evolutionType, icon)
};

/// The icon of each kind of evolution.
class EvolutionIconCollectionConfig final : public engine::Asset {
public:
    const std::vector<EvolutionIcon>& EvolutionIcons() const { return evolutionIcons; }

private:
    // A plain list, not a map: nothing here stops a kind from being listed twice, and
    // EvolutionItemView hides the image for a kind that is missing.
    std::vector<EvolutionIcon> evolutionIcons;

    ENGINE_FIELDS(EvolutionIconCollectionConfig, evolutionIcons)
};

}  // namespace hero
