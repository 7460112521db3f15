#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
enum class ModuleType;
}

namespace battlefield {

struct EffectVFXSpellVariant {
    std::string title;
    casting::ModuleType moduleType{};
    VfxEffectVariant vfxVariant = VfxEffectVariant::Undefined;
    std::vector<boot::SpellId> spells;

    ENGINE_FIELDS(EffectVFXSpellVariant, title, moduleType, vfxVariant, spells)
};

/// Which visual an on-hit module shows for each spell.
class SpellEffectCollectionConfig final : public engine::Asset {
public:
    /// `Undefined` for a pair that is not listed.
    VfxEffectVariant GetViewTemplate(casting::ModuleType moduleType, boot::SpellId spell) const;

    std::vector<EffectVFXSpellVariant> spellEffects;

    ENGINE_FIELDS(SpellEffectCollectionConfig, spellEffects)
};

}  // namespace battlefield
