#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"

namespace casting {

/// A module's numbers as a bonus carries them.
class ModuleConfig : public engine::Asset {
public:
    /// A fresh copy at each call.
    virtual std::shared_ptr<ModuleData> GetData() const = 0;
};

/// The config of one kind of record.
template <class Record>
class ModuleConfigOf : public ModuleConfig {
public:
    std::shared_ptr<ModuleData> GetData() const override { return std::make_shared<Record>(data); }

    Record data;

    ENGINE_FIELDS(ModuleConfigOf, data)
};

class FireModuleConfig final : public ModuleConfigOf<FireModuleData> {};
class StunModuleConfig final : public ModuleConfigOf<StunModuleData> {};
class SlownessModuleConfig final : public ModuleConfigOf<SlownessModuleData> {};
class CriticalDamageModuleConfig final : public ModuleConfigOf<CriticalDamageModuleData> {};
/// Its record's `damageType` is `Explosion`, whatever the asset names.
class ExplosionModuleConfig final : public ModuleConfigOf<ExplosionModuleData> {
public:
    std::shared_ptr<ModuleData> GetData() const override;
};
class SubMissileModuleConfig final : public ModuleConfigOf<SubMissileModuleData> {};
class DisplacementModuleConfig final : public ModuleConfigOf<DisplacementModuleData> {};
class RelativeDamageModuleConfig final : public ModuleConfigOf<RelativeDamageModuleData> {};
class InstantKillModuleConfig final : public ModuleConfigOf<InstantKillModuleData> {};

}  // namespace casting
