/*
 * Turns a spell config into a new spell object, with the config's id choosing the class. Each
 * spell gets the same kind of setup and the pointer or drag detector that it works with.
 * Thunderbolt, Fireball and IceBlock also share the one damage provider that the constructor
 * makes.
 */
#include "Game/Legacy/Spells/SpellsFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Legacy/Spells/Variations/Fireball.h"
#include "Game/Legacy/Spells/Variations/IceBlock.h"
#include "Game/Legacy/Spells/Variations/KatanaSpell.h"
#include "Game/Legacy/Spells/Variations/Thunderbolt.h"
#include "Game/Legacy/Spells/Variations/WindSpell.h"

namespace legacy {

namespace {

// Caps the shared provider, so it holds for all the spells that are given it.
constexpr int MaxDetectedTargets = 30;

}  // namespace

ENGINE_REGISTER(SpellsFactory)

SpellsFactory::SpellsFactory()
    : _damageProvider(std::make_shared<battlefield::RangeDamageProvider>(MaxDetectedTargets)) {}

std::shared_ptr<BaseSpell> SpellsFactory::CreateFromConfig(engine::Ref<casting::SpellConfig> spellConfig,
                                                           engine::Ref<casting::SpellProgression> progression,
                                                           engine::Ref<ISpellListener> listener) {
    // The factory passes itself as the host, on which a spell such as `DragSpell` starts its
    // routines.
    const SpellSetup setup{this, spellViewProvider, spellConfig, progression, listener};
    switch (spellConfig->id) {
        case boot::SpellId::Thunderbolt:
            return std::make_shared<Thunderbolt>(setup, pointerDetector, _damageProvider);
        case boot::SpellId::Fireball:
            return std::make_shared<Fireball>(setup, dragDetector, _damageProvider);
        case boot::SpellId::IceBlock:
            return std::make_shared<IceBlock>(setup, pointerDetector, _damageProvider);
        case boot::SpellId::Wind:
            return std::make_shared<WindSpell>(setup, dragDetector, pointerDetector);
        case boot::SpellId::Katana:
            return std::make_shared<KatanaSpell>(setup, dragDetector, pointerDetector);
        default:
            // `SpellsHolder` takes null as a sign to hold nothing, so a new hand-cast spell needs
            // a case of its own above.
            return nullptr;
    }
}

}  // namespace legacy
