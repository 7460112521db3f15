#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/Loader/SceneType.h"

namespace boot {

/// Tells analytics that its scene has loaded.
class SceneEventHandler final : public engine::Component {
private:
    void WhenCreated() override;

    SceneType sceneType = SceneType::Loader;

    ENGINE_FIELDS(SceneEventHandler, sceneType)
};

}  // namespace boot
