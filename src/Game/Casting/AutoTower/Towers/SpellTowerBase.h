#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Spells/SpellBase.h"
#include "Game/Casting/AutoTower/Towers/CooldownProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerParams.h"

namespace casting {

class ModuleProcessor;

/// Casts one spell of the deck: it owns the spell, its cooldown and the modules that react to its hits.
class SpellTowerBase : public engine::Object {
public:
    SpellTowerState& State() { return _state; }
    SpellBase& Spell() const { return *_spell; }
    const casting::CooldownProcessor& CooldownProcessor() const { return _cooldownProcessor; }
    casting::ModuleProcessor& ModuleProcessor() const { return *_moduleProcessor; }

    /// True when the mage plays an attack before the spell leaves.
    bool WizardAttackAnimation() const { return _wizardAttackAnimation; }

    /// Lets one frame of the cooldown pass.
    void Process() { _cooldownProcessor.Process(); }
    bool CanCast() const { return _cooldownProcessor.SecondsLeft <= 0; }
    void ForceRestartCooldown() { _cooldownProcessor.Reset(TowerParams().cooldown); }
    void ForceZeroCooldown() { _cooldownProcessor.Reset(0); }

    /// With nothing to shoot at it ends at once and the tower stays ready. Otherwise the cooldown restarts
    /// before the first wait. The spells it launches belong to the scene, and outlive this routine.
    virtual engine::Routine Cast() = 0;

    /// The modules hear of no more hits.
    void Clear();

protected:
    SpellTowerBase(std::shared_ptr<SpellBase> spell, const SpellTowerParams& params,
                   bool wizardAttackAnimation);

    const SpellTowerParams& TowerParams() const { return _state.TowerParams; }

    /// Restarts the cooldown and hands the spell its size and look.
    void BeginCast();
    static void Launch(engine::Routine cast);
    /// Unlike `engine::Seconds`, a delay of 0 takes no frame.
    static engine::Routine Pause(float delay);

private:
    SpellTowerState _state;
    std::shared_ptr<SpellBase> _spell;
    casting::CooldownProcessor _cooldownProcessor;
    std::shared_ptr<casting::ModuleProcessor> _moduleProcessor;
    bool _wizardAttackAnimation;
};

}  // namespace casting
