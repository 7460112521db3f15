/*
 * Applies an upgrade to one spell, and holds what spell bonuses share: the card picture, the
 * spell's id and the two level limits. Apply finds the spell's tower through the AutoCaster, then
 * changes its modules, its tower parameters and, if the record has such changes, the parameters of
 * the spell itself.
 */
#include "Game/Bonuses/Kinds/SpellBonus.h"

#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

namespace bonuses {

// The config is read for its picture while the base is built, so the link must already be set.
SpellBonusBase::SpellBonusBase(const BonusData& bonusData, engine::Ref<casting::SpellConfig> spellConfig,
                               int unlockSpellLevel, int lockSpellLevel)
    : Bonus(bonusData, {.icon = spellConfig->cardSprite}, BonusType::Spell),
      UnlockSpellLevel(unlockSpellLevel),
      LockSpellLevel(lockSpellLevel),
      _spellConfig(spellConfig) {}

boot::SpellId SpellBonusBase::GetSpellId() const {
    return _spellConfig->id;
}

SpellBonus::SpellBonus(const SpellBonusData& data, engine::Ref<casting::SpellConfig> spellConfig,
                       engine::Ref<casting::AutoCaster> autoCaster,
                       engine::Ref<casting::ModuleFactory> moduleFactory)
    : SpellBonusBase(data, spellConfig, data.UnlockSpellLevel, data.LockSpellLevel),
      _data(data),
      _autoCaster(autoCaster),
      _moduleFactory(moduleFactory) {}

engine::Routine SpellBonus::Apply() {
    // The spell needs a tower by now. This check comes first, so a missing tower stops the bonus
    // before anything has changed.
    casting::SpellTowerBase& tower = engine::Require(_autoCaster->GetSpellTower(_data.SpellId), "spellTower");
    casting::ModuleProcessor& modules = tower.ModuleProcessor();
    for (const std::shared_ptr<casting::ModuleData>& module : _data.Modules) {
        // A module without parents goes to the tower itself; one with parents goes only into
        // those.
        if (module->ParentModules.empty()) {
            modules.AddModule(_moduleFactory->Create(*module, _data.SpellId, modules));
        }
        // One module for each parent, so that a later merge into one leaves the others alone.
        for (const casting::ModuleType parent : module->ParentModules) {
            modules.AddInnerModule(parent, _moduleFactory->Create(*module, _data.SpellId, modules));
        }
    }
    tower.State().TowerParams.Plus(_data.SpellTowerChanges);
    if (_data.SpellParamsChanges) {
        tower.Spell().GetParams().Plus(*_data.SpellParamsChanges);
    }
    co_return;
}

}  // namespace bonuses
