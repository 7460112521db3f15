#pragma once

#include "Engine/Scene/Component.h"

namespace boot {

/// Marks a scene that needs the loader to have run: a start in it goes through the loader and comes back.
class SceneRouterController final : public engine::Component {
public:
    /// Whether that scene holds a router that is switched on. Reads its file and leaves the active scene
    /// alone.
    static bool IsInScene(int sceneIndex);

private:
    void WhenCreated() override;

    bool disableRouting = false;

    ENGINE_FIELDS(SceneRouterController, disableRouting)
};

}  // namespace boot
