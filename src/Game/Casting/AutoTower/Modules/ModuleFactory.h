#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"

namespace battlefield {
class IDamageProvider;
class SpellEffectCollectionConfig;
}  // namespace battlefield

namespace casting {

class IModuleProvider;
class SpellModule;
class TargetProviderFactory;
struct ModuleData;

/// Turns a record into a module that looks the way it should for its spell.
class ModuleFactory final : public engine::Component {
public:
    ModuleFactory();

    /// The module gets a copy of the record. Throws for a record of an unknown class.
    std::shared_ptr<SpellModule> Create(const ModuleData& config, boot::SpellId spellId,
                                        IModuleProvider& moduleProvider) const;

    static ProjectileVariant GetSubMissileVariant(boot::SpellId spellId);

private:
    engine::Ref<battlefield::SpellEffectCollectionConfig> spellEffectCollection;
    engine::Ref<TargetProviderFactory> targetProviderFactory;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;  // shared by all explosions

    ENGINE_FIELDS(ModuleFactory, spellEffectCollection, targetProviderFactory)
};

}  // namespace casting
