#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

class TentacleRootsView;

/// Has roots rise and sink for as long as they exist.
class TentacleRootsDemo final : public engine::Component {
private:
    void FirstUpdate() override { Start(Loop()); }
    engine::Routine Loop();

    engine::Ref<TentacleRootsView> tentacleRootsView;
    float waitHideDuration = 1;
    float loopDelay = 1;

    ENGINE_FIELDS(TentacleRootsDemo, tentacleRootsView, waitHideDuration, loopDelay)
};

/// Replays a particle system every `loopDelay` seconds.
class VFXLoopPlay final : public engine::Component {
private:
    void FirstUpdate() override { Start(Loop()); }
    engine::Routine Loop();

    engine::Ref<engine::ParticleSystem> psToLoop;
    float loopDelay = 0.5f;

    ENGINE_FIELDS(VFXLoopPlay, psToLoop, loopDelay)
};

}  // namespace legacy
