#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Game/Casting/AutoTower/Spells/SpellParamsChanges.h"

namespace bonuses {

/// What a spell bonus does to the numbers of its spell. The kind must suit the spell.
class SpellParamsChangeConfig : public engine::Asset {
public:
    /// The config's own record, not a copy.
    virtual std::shared_ptr<const casting::SpellParamsChanges> GetSpellChanges() const = 0;
};

/// The config of one kind of record.
template <class Changes>
class SpellParamsChangeConfigOf : public SpellParamsChangeConfig {
public:
    std::shared_ptr<const casting::SpellParamsChanges> GetSpellChanges() const override {
        return {shared_from_this(), &spellChanges};
    }

    Changes spellChanges;

    ENGINE_FIELDS(SpellParamsChangeConfigOf, spellChanges)
};

class BeamParamsChangeConfig final : public SpellParamsChangeConfigOf<casting::BeamParamsChanges> {};
class IceBlockParamsChangeConfig final : public SpellParamsChangeConfigOf<casting::IceBlockParamsChanges> {};
class MovingSpellParamsChangeConfig final
    : public SpellParamsChangeConfigOf<casting::MovingSpellParamsChanges> {};
class SpikyLogParamsChangeConfig final : public SpellParamsChangeConfigOf<casting::SpikyLogParamsChanges> {};
class ThunderboltParamsChangeConfig final
    : public SpellParamsChangeConfigOf<casting::ThunderboltParamsChanges> {};
class SpellProjectileParamsChangeConfig
    : public SpellParamsChangeConfigOf<casting::SpellProjectileParamsChanges> {};
class FireballParamsChangeConfig final : public SpellProjectileParamsChangeConfig {};
class IcicleParamsChangeConfig final : public SpellProjectileParamsChangeConfig {};
class MagicBoltParamsChangeConfig final : public SpellProjectileParamsChangeConfig {};

}  // namespace bonuses
