/*
 * Keeps the concrete spell classes away from callers, who get a SpellBase and a list of modules
 * and share their ownership. Both methods are const and the factory keeps nothing they make, so
 * two calls to CreateSpell give two separate spells.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace battlefield {
class DistanceDamageConfig;
}

namespace casting {

class IModuleProvider;
class ModuleFactory;
class SpellBase;
class SpellConfig;
class SpellModule;
class SpellProgression;
class SpellViewProvider;
class TargetProviderFactory;

/// Makes a spell and its built-in modules from a level row. A row of another spell is an invalid cast.
class SpellFactory final : public engine::Component {
public:
    // secondDamage is the fall damage of the ice block and the log, and is ignored for the others.
    // Throws for an id that it does not know.
    std::shared_ptr<SpellBase> CreateSpell(engine::Ref<SpellConfig> config,
                                           engine::Ref<SpellProgression> progression, float baseDamage,
                                           float secondDamage) const;

    // Takes the same row as CreateSpell. The list may be empty.
    std::vector<std::shared_ptr<SpellModule>> CreateSpellModules(
        IModuleProvider& moduleProvider, engine::Ref<SpellConfig> config,
        engine::Ref<SpellProgression> progression) const;

private:
    engine::Ref<SpellViewProvider> spellViewProvider;
    engine::Ref<TargetProviderFactory> targetProviderFactory;
    engine::Ref<ModuleFactory> moduleFactory;
    engine::Ref<battlefield::DistanceDamageConfig> damageConfig;

    ENGINE_FIELDS(SpellFactory, spellViewProvider, targetProviderFactory, moduleFactory, damageConfig)
};

}  // namespace casting
