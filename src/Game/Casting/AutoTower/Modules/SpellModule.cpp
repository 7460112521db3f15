#include "Game/Casting/AutoTower/Modules/SpellModule.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace casting {

void AddOrMerge(ModuleSet& modules, const std::shared_ptr<SpellModule>& module) {
    const ModuleType kind = engine::Require(module, "module").GetModuleType();
    // A parent that two branches share is offered a module once per branch. The second offer of the one
    // just added merges it into itself, so that its numbers count per branch, as those of a later one do.
    if (!modules.TryAdd(kind, module)) {
        modules.At(kind)->Plus(*module);
    }
}

engine::Routine SpellModule::OnHit(HitInfo hitInfo) {
    for (const auto& [kind, module] : _innerModules) {
        co_await module->OnHit(hitInfo);
    }
}

void SpellModule::TryToAddInnerModule(ModuleType targetParentModule,
                                      const std::shared_ptr<SpellModule>& innerModule) {
    if (innerModule.get() == this) {
        return;  // inside itself it would run without end
    }
    engine::Guarded([&] {
        if (GetModuleType() == targetParentModule) {
            AddOrMerge(_innerModules, innerModule);
            return;
        }
        for (const auto& [kind, module] : _innerModules) {
            module->TryToAddInnerModule(targetParentModule, innerModule);
        }
    });
}

bool SpellModule::CanLaunchModule(const HitInfo& hitInfo) const {
    return !engine::Contains(hitInfo.LaunchDeniedModules, GetModuleType());
}

int SpellModule::Roll() {
    return engine::GameRandom().Range(0, 100);
}

HitInfo SpellModule::HitOn(engine::Ref<battlefield::Enemy> enemy, int damage, const HitInfo& cause) {
    return {.Enemies = {enemy},
            .HitPosition = enemy->GetTransform(),
            .Damage = static_cast<float>(damage),
            .DamageType = battlefield::DamageType::Default,
            .SpellHitsCount = cause.SpellHitsCount};
}

}  // namespace casting
