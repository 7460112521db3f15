#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace casting {
class AutoCaster;
class ModuleFactory;
class SpellConfig;
}  // namespace casting

namespace bonuses {

/// A bonus about one spell, whose picture its card shows.
class SpellBonusBase : public Bonus {
public:
    engine::Ref<casting::SpellConfig> GetSpellConfig() const { return _spellConfig; }
    boot::SpellId GetSpellId() const;

    /// It is offered from the first card level, and no longer from the second.
    const int UnlockSpellLevel;
    const int LockSpellLevel;

protected:
    SpellBonusBase(const BonusData& bonusData, engine::Ref<casting::SpellConfig> spellConfig,
                   int unlockSpellLevel, int lockSpellLevel);

private:
    engine::Ref<casting::SpellConfig> _spellConfig;
};

/// Strengthens a spell of the deck: its on-hit modules, its tower and its own numbers.
class SpellBonus final : public SpellBonusBase {
public:
    SpellBonus(const SpellBonusData& data, engine::Ref<casting::SpellConfig> spellConfig,
               engine::Ref<casting::AutoCaster> autoCaster,
               engine::Ref<casting::ModuleFactory> moduleFactory);

    /// Throws when the spell has no tower.
    engine::Routine Apply() override;

private:
    SpellBonusData _data;
    engine::Ref<casting::AutoCaster> _autoCaster;
    engine::Ref<casting::ModuleFactory> _moduleFactory;
};

}  // namespace bonuses
