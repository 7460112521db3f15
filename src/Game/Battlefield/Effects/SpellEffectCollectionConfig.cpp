/*
 * Looks up which visual belongs to a module type and a spell. The result is only the variant's
 * name, not the visual itself.
 */
#include "Game/Battlefield/Effects/SpellEffectCollectionConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/Modules/ModuleType.h"

namespace battlefield {

ENGINE_REGISTER(SpellEffectCollectionConfig)

VfxEffectVariant SpellEffectCollectionConfig::GetViewTemplate(casting::ModuleType moduleType,
                                                              boot::SpellId spell) const {
    const EffectVFXSpellVariant* found =
        engine::FindIf(spellEffects, [&](const EffectVFXSpellVariant& entry) {
            // Both must match: an entry of the right module type that does not list the spell is
            // passed over.
            return entry.moduleType == moduleType && engine::Contains(entry.spells, spell);
        });
    return found ? found->vfxVariant : VfxEffectVariant::Undefined;
}

}  // namespace battlefield
