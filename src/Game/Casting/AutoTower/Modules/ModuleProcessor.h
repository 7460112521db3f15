#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Casting/AutoTower/Modules/SpellModule.h"

namespace casting {

/// Finds the modules of one tower.
class IModuleProvider {
public:
    virtual ~IModuleProvider() = default;

    /// The top-level module of that kind, or an empty link.
    virtual engine::Ref<SpellModule> TryGetModule(ModuleType moduleType) const = 0;
};

/// The on-hit modules of one tower. A second module of a kind strengthens the first.
class ModuleProcessor final : public engine::Object, public IModuleProvider {
public:
    /// The modules' routines run on `routineHost`, and so outlast the cast that hit.
    explicit ModuleProcessor(engine::Ref<engine::Component> routineHost) : _routineHost(routineHost) {}

    void AddModule(const std::shared_ptr<SpellModule>& module) { AddOrMerge(_spellModules, module); }

    /// Nests it under every module of that kind, at any depth. Without one it is dropped.
    void AddInnerModule(ModuleType targetParentModule, const std::shared_ptr<SpellModule>& innerModule);

    /// As a bonus adds it: under each kind of its record's `ParentModules`, or without any at the top level.
    void PlaceModule(const std::shared_ptr<SpellModule>& module, const ModuleData& data);

    /// Starts every top-level module on the hit, and waits for none.
    void OnHit(const HitInfo& hitInfo);

    engine::Ref<SpellModule> TryGetModule(ModuleType moduleType) const override {
        return _spellModules.ValueOr(moduleType);
    }

private:
    engine::Ref<engine::Component> _routineHost;
    ModuleSet _spellModules;
};

}  // namespace casting
