#pragma once

#include <vector>

#include "Game/Hero/GemsSystem/GemRow.h"

namespace hero {

/// A gem, as its row of the gem table describes it.
class Gem {
public:
    explicit Gem(hero::GemRow row) : _row(std::move(row)) {}

    const hero::GemRow& GemRow() const { return _row; }
    const std::string& ID() const { return _row.id; }
    boot::GearType ForGear() const { return _row.gearType; }
    boot::RareType Rarity() const { return _row.rarity; }
    boot::GemType Type() const { return _row.gemType; }
    const std::string& Name() const { return _row.name; }
    const std::string& Description() const { return _row.description; }
    int DropLevel() const { return _row.minDropLevel; }
    battlefield::DamageType GetDamageType() const { return _row.damageType; }
    boot::SpellId GetSpellId() const { return _row.spellId; }

    /// The description with the gem's values filled in.
    std::string FormatDescription() const;
    /// The gem's own spell, or those of the element that it boosts; false for a gem that names neither.
    static bool TryGetAffectedSpells(const Gem& gem, std::vector<boot::SpellId>& spells);
    /// Whether two gems have the same effect on the same gear piece, whatever their rarities.
    static bool IsSameTypeGem(const hero::GemRow& a, const hero::GemRow& b);

private:
    hero::GemRow _row;
};

}  // namespace hero
