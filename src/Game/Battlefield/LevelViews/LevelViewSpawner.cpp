/*
 * Gets a level view ready before the start-up step reports that it is complete.
 * SpawnDefaultIfNeeded chooses between the placed view, the stage's and the default, and
 * SpawnLevelView does the replacing.
 */
#include "Game/Battlefield/LevelViews/LevelViewSpawner.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"
#include "Game/Battlefield/LevelViews/LevelViewVariantsCollection.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/Levels/StageConfig.h"

namespace battlefield {

ENGINE_REGISTER(LevelViewSpawner)
ENGINE_REGISTER(LevelViewSpawnerDebug)

engine::Routine LevelViewSpawner::Setup() {
    SpawnDefaultIfNeeded();
    Complete();
    co_return;
}

void LevelViewSpawner::SpawnDefaultIfNeeded() {
    // The guard covers both branches, so a placed view that fails to initialize is replaced by the
    // default, just as when the match data or the stage's template fails.
    const bool isReady = engine::Guarded([&] {
        if (currentLevelView) {
            currentLevelView->Initialize(castleHealthViewToSetUp);
        } else {
            SpawnLevelView(MatchDataProvider::CurrentMatch().StageConfig->levelViewTemplateVariant);
        }
    });
    if (!isReady) {
        SpawnLevelView(DefaultLevelViewVariant);
    }
}

void LevelViewSpawner::SpawnLevelView(LevelViewTemplateVariant variant) {
    // The old view goes first, so that two battlefields never share the container.
    levelViewContainer->DestroyChildren();
    currentLevelView =
        levelViewVariantsCollection->GetLevelViewTemplate(variant).Instantiate(levelViewContainer);
    currentLevelView->Initialize(castleHealthViewToSetUp);
    // Comes last, so that whoever finds the new view through the provider gets one that already
    // has the castle's health view.
    levelViewLinksProvider->SetUp(currentLevelView);
}

}  // namespace battlefield
