/*
 * Maps projectiles and spells to their element, and elements back to spells, through stateless
 * switches. The two spell tables are written separately, so a new spell needs a case in both.
 */
#include "Game/Battlefield/Damage/DamageTypeConfig.h"

namespace battlefield {

using boot::SpellId;

// The three named variants get the same element as the spells of the same name in
// GetDamageTypeForSpellDetails, so change them together.
DamageType DamageTypeConfig::ProjectileHit(casting::ProjectileVariant variant) {
    switch (variant) {
        case casting::ProjectileVariant::MagicBolt:
            return DamageType::Arcana;
        case casting::ProjectileVariant::Fireball:
            return DamageType::Fire;
        case casting::ProjectileVariant::IceBolt:
            return DamageType::Ice;
        default:
            return DamageType::Default;
    }
}

DamageType DamageTypeConfig::GetDamageTypeForSpellDetails(SpellId spellId) {
    switch (spellId) {
        case SpellId::Thunderbolt:
            return DamageType::Lightning;
        case SpellId::Fireball:
        case SpellId::Beam:
            return DamageType::Fire;
        case SpellId::IceBlock:
        case SpellId::IceBolt:
            return DamageType::Ice;
        case SpellId::Wind:
            return DamageType::Air;
        case SpellId::Katana:
        case SpellId::MagicBolt:
            return DamageType::Arcana;
        case SpellId::SpikyLog:
            return DamageType::Physical;
        // A spell without a case gets Default with no warning, which makes a forgotten one easy to
        // overlook.
        default:
            return DamageType::Default;
    }
}

std::vector<SpellId> DamageTypeConfig::GetInfoSpellsByDamageType(DamageType damageType) {
    switch (damageType) {
        case DamageType::Lightning:
            return {SpellId::Thunderbolt};
        case DamageType::Fire:
            return {SpellId::Fireball, SpellId::Beam};
        case DamageType::Ice:
            return {SpellId::IceBlock, SpellId::IceBolt};
        case DamageType::Air:
            return {SpellId::Wind};
        case DamageType::Arcana:
            return {SpellId::Katana, SpellId::MagicBolt};
        case DamageType::Explosion:
            // Fireball is listed under Fire too, while GetDamageTypeForSpellDetails answers only
            // Fire for it. Going from Explosion to its spell and back therefore does not return to
            // Explosion.
            return {SpellId::Fireball};
        case DamageType::Physical:
            return {SpellId::SpikyLog};
        // Default has no spells, so callers must be ready for an empty list.
        default:
            return {};
    }
}

}  // namespace battlefield
