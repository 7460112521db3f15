// The start-up steps that ready the castle and bring the match screen in.
#pragma once

#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace battlefield {
class LevelViewLinksProvider;
}  // namespace battlefield

namespace flow {

/// Gives the castle the health of the match data, and lets it be hurt.
class InitializeTowerPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;

private:
    engine::Ref<battlefield::LevelViewLinksProvider> levelViewLinksProvider;

    ENGINE_FIELDS(InitializeTowerPrecondition, levelViewLinksProvider)
};

/// Starts to show the match interface, and does not wait for it.
class CoreGUIPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;
};

/// Starts to show the stage's title, except in the tutorial, and does not wait for it.
class LevelStartUIAnimationPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;
};

/// Takes the loading screen away after a delay.
class FinishStartupPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;

private:
    engine::Ref<engine::SceneObject> loadingScreen;
    float delaySeconds = 2;

    ENGINE_FIELDS(FinishStartupPrecondition, loadingScreen, delaySeconds)
};

}  // namespace flow
