/*
 * Describes visuals as data: one asset pairs a variant with the template to create it from, and
 * another gathers such assets in a list. Neither holds any logic.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Battlefield/Effects/VfxEffectBase.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"

namespace battlefield {

/// The template of one visual.
class VfxEffectConfig final : public engine::Asset {
public:
    // Stays `Undefined` until the asset's data sets it.
    VfxEffectVariant variant = VfxEffectVariant::Undefined;
    engine::OptionalTemplate<VfxEffectBase> view;

    ENGINE_FIELDS(VfxEffectConfig, variant, view)
};

/// Every visual of a match.
class VfxEffectCollectionConfig final : public engine::Asset {
public:
    std::vector<engine::Ref<VfxEffectConfig>> effects;

    ENGINE_FIELDS(VfxEffectCollectionConfig, effects)
};

}  // namespace battlefield
