/*
 * Turns a deck card into a finished tower. `Create` looks up the config and the progression for
 * the card's level, builds the spell with upgraded damage, and lets `CreateTowerForSpell` choose
 * the tower class from the spell's runtime type. Modules are added last, because they are made
 * with the tower's own module processor, which exists only once the tower does.
 */
#include "Game/Casting/AutoTower/Towers/SpellTowerFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileShooter.h"
#include "Game/Casting/AutoTower/Spells/Moving/MovingSpell.h"
#include "Game/Casting/AutoTower/Spells/SpellFactory.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderFactory.h"
#include "Game/Casting/AutoTower/Towers/DirectionSpellTower.h"
#include "Game/Casting/AutoTower/Towers/MovingSpellTower.h"
#include "Game/Casting/AutoTower/Towers/TargetSpellTower.h"

namespace casting {

ENGINE_REGISTER(SpellTowerFactory)

std::shared_ptr<SpellTowerBase> SpellTowerFactory::Create(const battlefield::DeckSpell& deckSpell) const {
    const engine::Ref<SpellConfig> config = spellCollection->GetSpell(deckSpell.SpellId);
    const engine::Ref<SpellProgression> progression = config->GetProgression(deckSpell.Level);
    const battlefield::TowerUpgrades& upgrades = deckSpell.Tower;
    // Both damage values pass through the same upgrade before the spell is built, so the spell
    // receives final numbers.
    const auto spell = spellFactory->CreateSpell(config, progression,
                                                 static_cast<float>(upgrades.Damage(deckSpell.BaseDamage)),
                                                 static_cast<float>(upgrades.Damage(deckSpell.SecondDamage)));
    // Upgrades change the cooldown and the range but not `maxRange`, so `range` can end up the
    // larger. Fields left out keep their defaults: one shot, one target, no delays and no size
    // change. The named fields must stay in the order in which the struct declares them.
    const auto tower = CreateTowerForSpell(spell, {.cooldown = upgrades.Cooldown(progression->cooldownTime),
                                                   .range = upgrades.Range(progression->range),
                                                   .maxRange = progression->maxTargetDetectionRange,
                                                   .spellVariant = deckSpell.Variant});
    for (const auto& module :
         spellFactory->CreateSpellModules(tower->ModuleProcessor(), config, progression)) {
        tower->ModuleProcessor().AddModule(module);
    }
    return tower;
}

// The casts are tried in the order target, direction, moving, and the first that fits decides. A
// spell that fitted two of them would get the earlier tower.
std::shared_ptr<SpellTowerBase> SpellTowerFactory::CreateTowerForSpell(
    const std::shared_ptr<SpellBase>& spell, const SpellTowerParams& params) const {
    const boot::SpellId spellId = spell->Config()->id;
    const engine::Ref<battlefield::LevelViewLinks> level =
        boot::CoreGameContext::Instance()->LevelViewLinks();
    if (const auto target = std::dynamic_pointer_cast<TargetSpell>(spell)) {
        // The two flags are independent. The attack is played only for a target spell that is also
        // a `SpellProjectileShooter`, and the mage turns only for `MagicBolt`.
        const WizardActions wizard{
            .towerView = level->TowerView(),
            .lookAtTargetComponent = level->LookAtTargetComponent(),
            .attackAnimation = std::dynamic_pointer_cast<SpellProjectileShooter>(spell) != nullptr,
            .looksAtTarget = spellId == boot::SpellId::MagicBolt};
        return std::make_shared<TargetSpellTower>(
            target, params, targetProviderFactory->CreateTargetProvider(spellId), wizard);
    }
    if (const auto direction = std::dynamic_pointer_cast<DirectionSpell>(spell)) {
        // With the animation off, `Cast` goes straight from `BeginCast` to the first shot and does
        // not wait on the tower view.
        return std::make_shared<DirectionSpellTower>(direction, params,
                                                     targetProviderFactory->CreateDirectionTargetProvider(),
                                                     level->TowerView(), /*wizardAttackAnimation=*/false);
    }
    if (const auto moving = std::dynamic_pointer_cast<MovingSpell>(spell)) {
        return std::make_shared<MovingSpellTower>(moving, params,
                                                  targetProviderFactory->CreateTargetProvider(spellId));
    }
    // A new kind of spell needs a branch above. This throws instead of returning null because
    // `Create` uses the tower at once.
    throw engine::ArgumentOutOfRangeError("spell");
}

}  // namespace casting
