/*
 * Turns one named row of bonus numbers into a config asset that holds the changes for one spell.
 * Parse maps the spell id to a config type, and ParseAs creates that asset and reads the damage
 * cell shared by the families. The type of the asset's spellChanges then selects, by overload
 * resolution, the Fill that reads the remaining cells. Cells are asked for by header name, not by
 * position.
 */
#include "Game/DevelopmentTools/Sheets/Bonuses/SpellParamsParser.h"

#include "Engine/Assets/AssetLibrary.h"

namespace devtools {
namespace {

constexpr const char* DamageIndex = "basic_damage";
constexpr const char* DamageRadiusIndex = "basic_radius";
constexpr const char* FlySpeedIndex = "projectile_speed";
constexpr const char* PenetrationIndex = "pierce_count";
constexpr const char* LifeDurationIndex = "lifetime";

void Fill(const NamedRow& row, casting::ThunderboltParamsChanges& changes) {
    changes.damageRadiusPercents = row.OptionalWhole(DamageRadiusIndex);
}

void Fill(const NamedRow& row, casting::SpellProjectileParamsChanges& changes) {
    changes.damageRadiusPercents = row.OptionalWhole(DamageRadiusIndex);
    changes.flySpeedPercents = row.OptionalWhole(FlySpeedIndex);
    changes.penetrations = row.OptionalInt(PenetrationIndex);
}

// Takes a changes type that has a lifeDurationPercents member, unless a plain overload matches
// equally well, since a non-template wins a tie. Moving spells keep the same "lifetime" cell in
// lifeTimePercents, so they have an overload of their own.
template <class Changes>
    requires requires(Changes changes) { changes.lifeDurationPercents; }
void Fill(const NamedRow& row, Changes& changes) {
    changes.damageRadiusPercents = row.OptionalWhole(DamageRadiusIndex);
    changes.lifeDurationPercents = row.OptionalWhole(LifeDurationIndex);
}

void Fill(const NamedRow& row, casting::MovingSpellParamsChanges& changes) {
    changes.damageRadiusPercents = row.OptionalWhole(DamageRadiusIndex);
    changes.lifeTimePercents = row.OptionalWhole(LifeDurationIndex);
}

// Reads nothing but the speed: a radius or lifetime cell in such a row has no effect.
void Fill(const NamedRow& row, casting::SpikyLogParamsChanges& changes) {
    changes.speedPercents = row.OptionalWhole(FlySpeedIndex);
}

// A new Fill overload must stand above this template. The call is resolved with the names visible
// here, and argument-dependent lookup does not search the unnamed namespace.
template <class Config>
engine::Ref<bonuses::SpellParamsChangeConfig> ParseAs(const NamedRow& row) {
    const engine::Ref<Config> config = engine::CreateAsset<Config>();
    config->spellChanges.damagePercents = row.OptionalInt(DamageIndex);
    Fill(row, config->spellChanges);
    return config;
}

}  // namespace

engine::Ref<bonuses::SpellParamsChangeConfig> SpellParamsParser::Parse(boot::SpellId spellId,
                                                                       const NamedRow& row) {
    using enum boot::SpellId;
    switch (spellId) {
        case Thunderbolt:
            return ParseAs<bonuses::ThunderboltParamsChangeConfig>(row);
        case Fireball:
        case MagicBolt:
        case IceBolt:
            return ParseAs<bonuses::SpellProjectileParamsChangeConfig>(row);
        case IceBlock:
            return ParseAs<bonuses::IceBlockParamsChangeConfig>(row);
        case Wind:
        case Katana:
            return ParseAs<bonuses::MovingSpellParamsChangeConfig>(row);
        case Beam:
            return ParseAs<bonuses::BeamParamsChangeConfig>(row);
        case SpikyLog:
            return ParseAs<bonuses::SpikyLogParamsChangeConfig>(row);
        // A new spell id ends here until it gets a case above.
        default:
            throw engine::ArgumentOutOfRangeError("spellId");
    }
}

}  // namespace devtools
