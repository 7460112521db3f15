/*
 * Builds target providers around the current level's detector: a weighing one with the constants
 * of the given spell, and a ray one that needs none.
 */
#include "Game/Casting/AutoTower/Targeting/TargetProviderFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Targeting/RayTargetProvider.h"
#include "Game/Casting/AutoTower/Targeting/SmartTargetProvider.h"

namespace casting {

namespace {

// The detector is looked up anew for each provider, which then keeps it, so the level's links must
// be in place before one is created.
engine::Ref<TargetDetector> LevelDetector() {
    return boot::CoreGameContext::Instance()->LevelViewLinks()->TargetDetector();
}

}  // namespace

ENGINE_REGISTER(TargetProviderFactory)

std::shared_ptr<ITargetProvider> TargetProviderFactory::CreateTargetProvider(boot::SpellId spellId) const {
    return std::make_shared<SmartTargetProvider>(LevelDetector(),
                                                 targetProviderConstants->GetConstants(spellId));
}

std::shared_ptr<IDirectionTargetProvider> TargetProviderFactory::CreateDirectionTargetProvider() const {
    return std::make_shared<RayTargetProvider>(LevelDetector());
}

}  // namespace casting
