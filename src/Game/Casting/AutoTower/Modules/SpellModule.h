#pragma once

#include <memory>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Routines/Routine.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Casting/AutoTower/Spells/HitInfo.h"

namespace casting {

class SpellModule;

/// Modules of distinct kinds, in the order in which the kinds came.
using ModuleSet = engine::OrderedMap<ModuleType, std::shared_ptr<SpellModule>>;

/// Adds the module, or merges it into the one of its kind.
void AddOrMerge(ModuleSet& modules, const std::shared_ptr<SpellModule>& module);

/// Reacts to the hits of a spell.
class IHitListener {
public:
    virtual ~IHitListener() = default;

    virtual engine::Routine OnHit(HitInfo hitInfo) = 0;
};

/// Something that a tower does at each hit of its spell. It may hold inner modules, one of each kind, which
/// it runs after its own work.
class SpellModule : public engine::Object, public IHitListener {
public:
    virtual ModuleType GetModuleType() const = 0;

    /// Merges in the numbers of a module of the same class, and ignores any other.
    virtual void Plus(const SpellModule& other) = 0;

    /// Runs the inner modules, one after the other.
    engine::Routine OnHit(HitInfo hitInfo) override;

    /// Nests the one `innerModule` under the outermost modules of that kind, from this one down, but never
    /// inside itself. Where there is an inner module of its kind already, it is merged into that, once for
    /// each way down that reaches it.
    void TryToAddInnerModule(ModuleType targetParentModule, const std::shared_ptr<SpellModule>& innerModule);

    bool CanLaunchModule(const HitInfo& hitInfo) const;

protected:
    /// From 0 to 99.
    static int Roll();

    /// A hit on one enemy alone, as the inner modules get it after a loss of health that has no type.
    static HitInfo HitOn(engine::Ref<battlefield::Enemy> enemy, int damage, const HitInfo& cause);

private:
    ModuleSet _innerModules;
};

/// A module with its own copy of a record, which only merges change.
template <class Record>
class ModuleOf : public SpellModule {
public:
    explicit ModuleOf(Record data) : _moduleData(std::move(data)) {}

    const Record& Data() const { return _moduleData; }
    ModuleType GetModuleType() const final { return _moduleData.ModuleType(); }

    void Plus(const SpellModule& other) final {
        if (const auto* same = dynamic_cast<const ModuleOf*>(&other)) {
            _moduleData.Plus(same->Data());
        }
    }

private:
    Record _moduleData;
};

}  // namespace casting
