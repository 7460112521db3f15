/*
 * Places modules at a tower's top level or under their parents, and starts the top-level ones at
 * each hit.
 */
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"

#include "Engine/Core/Log.h"

namespace casting {

void ModuleProcessor::AddInnerModule(ModuleType targetParentModule,
                                     const std::shared_ptr<SpellModule>& innerModule) {
    for (const auto& [kind, module] : _spellModules) {
        module->TryToAddInnerModule(targetParentModule, innerModule);
    }
}

void ModuleProcessor::PlaceModule(const std::shared_ptr<SpellModule>& module, const ModuleData& data) {
    if (data.ParentModules.empty()) {
        AddModule(module);
    }
    // Parents that newly take the module share this one object, so a later merge into it counts
    // under each.
    for (const ModuleType parent : data.ParentModules) {
        AddInnerModule(parent, module);
    }
}

void ModuleProcessor::OnHit(const HitInfo& hitInfo) {
    // One guard spans the loop: a throw while starting one module skips those after it.
    engine::Guarded([&] {
        for (const auto& [kind, module] : _spellModules) {
            _routineHost->Start(module->OnHit(hitInfo));
        }
    });
}

}  // namespace casting
