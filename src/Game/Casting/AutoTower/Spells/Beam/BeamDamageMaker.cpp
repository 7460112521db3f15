/*
 * Supplies the beam's side of volume damage: Launch stores the figures and opens the collider,
 * CreateEffect makes a burn from them, and OnEffectHit passes each hit to the spell's view.
 */
#include "Game/Casting/AutoTower/Spells/Beam/BeamDamageMaker.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Casting/AutoTower/Spells/Beam/BeamSpellView.h"

namespace casting {

ENGINE_REGISTER(BeamDamageMaker)

void BeamDamageMaker::Launch(float damage, float damageCooldown,
                             std::shared_ptr<battlefield::IDamageProvider> damageProvider) {
    // Checked before any field changes, so a refused launch leaves the running one as it was.
    if (HasEffects()) {
        throw engine::InvalidOperationError("The beam is still dealing damage.");
    }
    _damage = damage;
    _damageCooldown = damageCooldown;
    _damageProvider = std::move(damageProvider);
    // Comes last, because the effects made from now on read the three fields above.
    LaunchOn(*beamCollider);
}

std::shared_ptr<battlefield::PeriodDamageEffect> BeamDamageMaker::CreateEffect(engine::Vec3 position) const {
    // The damage is worked out once, from the position given here, so a unit's later moves do not
    // alter the amount.
    return std::make_shared<battlefield::PeriodDamageEffect>(
        EndlessDamageDuration, _damageProvider->CalculateDamage(position, _damage), _damageCooldown,
        battlefield::DamageType::Fire);
}

void BeamDamageMaker::OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                                  battlefield::DamageType damageType,
                                  const battlefield::DeniedModules& denied) {
    spellView->OnEffectHit(effect, damage, damageType, denied);
}

}  // namespace casting
