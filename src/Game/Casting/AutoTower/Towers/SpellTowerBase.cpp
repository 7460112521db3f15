/*
 * Holds what the towers share: wiring the spell's hits to the modules, opening a cast and starting
 * routines.
 */
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"

namespace casting {

SpellTowerBase::SpellTowerBase(std::shared_ptr<SpellBase> spell, const SpellTowerParams& params,
                               bool wizardAttackAnimation)
    : _state{params},
      _spell(std::move(spell)),
      _moduleProcessor(std::make_shared<casting::ModuleProcessor>(boot::CoreGameContext::Instance())),
      _wizardAttackAnimation(wizardAttackAnimation) {
    // `Clear` has to pass this same processor to end the subscription.
    _spell->OnHit.Subscribe(_moduleProcessor.get(), &casting::ModuleProcessor::OnHit);
}

void SpellTowerBase::Clear() {
    _spell->OnHit.Unsubscribe(_moduleProcessor.get());
}

void SpellTowerBase::BeginCast() {
    // The pauses of a cast count towards the cooldown. With a cooldown of 3 and pauses of 1 in
    // total, about 2 seconds are left when the cast ends.
    ForceRestartCooldown();
    _spell->SetViewSize(TowerParams().viewSizePercents);
    _spell->SetViewVariant(TowerParams().spellVariant);
}

void SpellTowerBase::Launch(engine::Routine cast) {
    boot::CoreGameContext::Instance()->Start(std::move(cast));
}

engine::Routine SpellTowerBase::Pause(float delay) {
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
}

}  // namespace casting
