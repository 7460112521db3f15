/*
 * Sets up and winds down the holder of a match scene's services. The constructor makes the two
 * objects that are not scene links, the game state and the `RewardedSkipits`, so both exist as
 * soon as the holder does.
 */
#include "Game/Boot/Initializations/CoreGameContext.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthHolder.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Battlefield/Loot/LootSpawner.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"
#include "Game/Flow/UIScripts/CoreUILinks.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace boot {

ENGINE_REGISTER(CoreGameContext)

CoreGameContext::CoreGameContext()
    : _gameState(std::make_shared<boot::GameState>()),
      _rewardedSkipits(std::make_shared<store::RewardedSkipits>()) {}

// Asks the provider anew at each call and keeps nothing, so a caller that came too early can
// simply ask again. Without a linked provider the result is empty too.
engine::Ref<battlefield::LevelViewLinks> CoreGameContext::LevelViewLinks() const {
    return levelViewLinksProvider ? levelViewLinksProvider->LevelViewLinks() : nullptr;
}

// Runs while `_gameState` still exists, and leaves the time scale state at its default when the
// match scene goes.
void CoreGameContext::WhenDestroyed() {
    _gameState->TimeScaleStateHolder.ResetToDefault();
}

}  // namespace boot
