/*
 * Derives a gem's text, its affected spells and its likeness to other gems from the table row.
 */
#include "Game/Hero/GemsSystem/Gem.h"

#include "Engine/Core/Format.h"
#include "Game/Battlefield/Damage/DamageTypeConfig.h"

namespace hero {

std::string Gem::FormatDescription() const {
    return engine::Format(_row.description, _row.value, _row.value2);
}

bool Gem::TryGetAffectedSpells(const Gem& gem, std::vector<boot::SpellId>& spells) {
    spells.clear();
    // A gem's own spell wins: an element gem that also names a spell yields that spell alone.
    if (gem.GetSpellId() != boot::SpellId::Undefined) {
        spells = {gem.GetSpellId()};
    } else if (gem.Type() == boot::GemType::ElementDamage) {
        spells = battlefield::DamageTypeConfig::GetInfoSpellsByDamageType(gem.GetDamageType());
    }
    return !spells.empty();
}

// Names and values are not compared either.
bool Gem::IsSameTypeGem(const hero::GemRow& a, const hero::GemRow& b) {
    return a.id == b.id || (a.gearType == b.gearType && a.gemType == b.gemType && a.spellId == b.spellId &&
                            a.damageType == b.damageType);
}

}  // namespace hero
