#pragma once

#include "Game/Battlefield/LevelViews/LevelViewVariants.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace battlefield {

class HealthView;
class LevelViewLinks;
class LevelViewLinksProvider;
class LevelViewVariantsCollection;

/// The start-up step that builds the stage's battlefield.
class LevelViewSpawner final : public flow::StartupPrecondition {
public:
    static constexpr LevelViewTemplateVariant DefaultLevelViewVariant =
        LevelViewTemplateVariant::GreenHills_3_1;

    engine::Routine Setup() override;

    /// Keeps a level view that the scene has placed; otherwise spawns the stage's, or the default if that
    /// fails.
    void SpawnDefaultIfNeeded();

    /// Replaces the level view and publishes the new one.
    void SpawnLevelView(LevelViewTemplateVariant variant);

private:
    engine::Ref<LevelViewLinksProvider> levelViewLinksProvider;
    engine::Ref<engine::SceneObject> levelViewContainer;
    engine::Ref<LevelViewVariantsCollection> levelViewVariantsCollection;
    engine::Ref<HealthView> castleHealthViewToSetUp;
    engine::OptionalRef<LevelViewLinks> currentLevelView;

    ENGINE_FIELDS(LevelViewSpawner, levelViewLinksProvider, levelViewContainer, levelViewVariantsCollection,
                  castleHealthViewToSetUp, currentLevelView)
};

/// Notes, in a developer's scene, the battlefield to try out.
class LevelViewSpawnerDebug final : public engine::Component {
public:
    /// Does nothing: a match under way holds on to the pieces of its level view.
    void DebugRespawn() {}

private:
    LevelViewTemplateVariant viewToSpawn{};
    engine::Ref<LevelViewSpawner> levelViewSpawner;

    ENGINE_FIELDS(LevelViewSpawnerDebug, viewToSpawn, levelViewSpawner)
};

}  // namespace battlefield
