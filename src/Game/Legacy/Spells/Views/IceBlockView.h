#pragma once

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockView.h"

namespace legacy {

/// The falling block of ice, with the looks that it gives its victims.
class IceBlockView final : public casting::IceBlockView {
public:
    battlefield::VfxEffectVariant slowedVisual = battlefield::VfxEffectVariant::Freeze;
    battlefield::VfxEffectVariant stunnedVisual = battlefield::VfxEffectVariant::StunIce;

    ENGINE_FIELDS(IceBlockView, slowedVisual, stunnedVisual)
};

}  // namespace legacy
