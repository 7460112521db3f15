// The start-up steps of the mage's entrance. They come after the level view is spawned.
#pragma once

#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace flow {

/// Puts the mage where his entrance begins.
class MagePreSpawnAnimationPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;
};

/// Plays the entrance, and waits for its end or only for `waitSeconds`.
class MageSpawnAnimationPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;

private:
    bool dontWaitFullAnimation = false;
    float waitSeconds = 0.1f;

    ENGINE_FIELDS(MageSpawnAnimationPrecondition, dontWaitFullAnimation, waitSeconds)
};

}  // namespace flow
