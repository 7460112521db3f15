#pragma once

#include "Engine/Scene/Component.h"

namespace flow {

/// Covers the main screens until their services have reported that they are ready.
class MainScreenLoader final : public engine::Component {
public:
    /// Each service calls this once.
    void NotifyReady() { ++_readyServicesCount; }

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(WaitServicesReady()); }
    engine::Routine WaitServicesReady();

    engine::Ref<engine::SceneObject> loaderView;
    int waitServicesReadyCount = 2;  // no more than the scene's services that report, or the cover stays
    float delaySeconds = 1;
    int _readyServicesCount = 0;

    ENGINE_FIELDS(MainScreenLoader, loaderView, waitServicesReadyCount, delaySeconds)
};

}  // namespace flow
