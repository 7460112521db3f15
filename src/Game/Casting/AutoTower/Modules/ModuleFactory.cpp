/*
 * Builds the working module for a record and a spell. `Create` first looks up the effect variant
 * for the pair, then tests the record against the known classes and hands a copy of it to the
 * module that matches. Most modules take only that visual and the record, while explosions also
 * get the shared damage provider, and sub-missiles get a projectile variant and a target provider
 * picked by spell.
 */
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/Effects/SpellEffectCollectionConfig.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Modules/DamageModules.h"
#include "Game/Casting/AutoTower/Modules/EffectModules.h"
#include "Game/Casting/AutoTower/Modules/ExplosionModule.h"
#include "Game/Casting/AutoTower/Modules/SubMissileModule.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderFactory.h"

namespace casting {

ENGINE_REGISTER(ModuleFactory)

namespace {

constexpr int MaxBlastTargets = 30;

}  // namespace

// Made once here and passed to each explosion module, so the same limit holds for all of them.
ModuleFactory::ModuleFactory()
    : _damageProvider(std::make_shared<battlefield::RangeDamageProvider>(MaxBlastTargets)) {}

std::shared_ptr<SpellModule> ModuleFactory::Create(const ModuleData& config, boot::SpellId spellId,
                                                   IModuleProvider& /*moduleProvider*/) const {
    // Dereferenced at once, so the game context has to exist before a module is created.
    const boot::CoreGameContext& context = *boot::CoreGameContext::Instance();
    // Looked up for each record before its class is known, even for sub-missiles and relative
    // damage, which make no use of it.
    const ModuleVisual visual(context.EffectProvider(),
                              spellEffectCollection->GetViewTemplate(config.ModuleType(), spellId));
    // The class of the record decides, not its `ModuleType()`. The record classes are final and
    // none derives from another, so at most one of these casts succeeds and their order does not
    // matter.
    if (const auto* data = dynamic_cast<const FireModuleData*>(&config)) {
        return std::make_shared<FireModule>(visual, *data);
    }
    if (const auto* data = dynamic_cast<const StunModuleData*>(&config)) {
        return std::make_shared<StunModule>(visual, *data);
    }
    if (const auto* data = dynamic_cast<const SlownessModuleData*>(&config)) {
        return std::make_shared<SlownessModule>(visual, *data);
    }
    if (const auto* data = dynamic_cast<const CriticalDamageModuleData*>(&config)) {
        return std::make_shared<CriticalDamageModule>(visual, *data);
    }
    if (const auto* data = dynamic_cast<const ExplosionModuleData*>(&config)) {
        return std::make_shared<ExplosionModule>(visual, *data, _damageProvider);
    }
    if (const auto* data = dynamic_cast<const SubMissileModuleData*>(&config)) {
        // The spell alone selects the projectile variant and the target provider; the record
        // brings only the numbers and the fly pattern.
        return std::make_shared<SubMissileModule>(GetSubMissileVariant(spellId),
                                                  targetProviderFactory->CreateTargetProvider(spellId),
                                                  context.ProjectileProvider(), *data);
    }
    if (const auto* data = dynamic_cast<const DisplacementModuleData*>(&config)) {
        return std::make_shared<DisplacementModule>(visual, *data);
    }
    if (const auto* data = dynamic_cast<const RelativeDamageModuleData*>(&config)) {
        return std::make_shared<RelativeDamageModule>(*data);
    }
    if (const auto* data = dynamic_cast<const InstantKillModuleData*>(&config)) {
        return std::make_shared<InstantKillModule>(visual, *data);
    }
    // A record class without a branch above ends here, so a new kind of module needs its own
    // branch.
    throw engine::ArgumentOutOfRangeError("config");
}

ProjectileVariant ModuleFactory::GetSubMissileVariant(boot::SpellId spellId) {
    switch (spellId) {
        case boot::SpellId::Thunderbolt:
            return ProjectileVariant::ThunderboltSubMissile;
        case boot::SpellId::Fireball:
            return ProjectileVariant::FireballSubMissile;
        case boot::SpellId::Katana:
            return ProjectileVariant::KatanaSubMissile;
        case boot::SpellId::MagicBolt:
            return ProjectileVariant::MagicBoltSubMissile;
        case boot::SpellId::IceBolt:
            return ProjectileVariant::IceBoltSubMissile;
        // An unlisted spell gets this variant instead of an error, so a forgotten case shows up
        // only in the projectile.
        default:
            return ProjectileVariant::UndefinedSubMissile;
    }
}

}  // namespace casting
