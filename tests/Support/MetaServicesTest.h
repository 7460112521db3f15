#pragma once

#include "Engine/Scene/World.h"
#include "Support/GameDataTest.h"

namespace support {

/// The fixture of tests that need the services of the main screens, but not their pages or the loader.
class MetaServicesTest : public GameDataTest {
protected:
    /// Creates the services anew, as an arrival on the main screens does, and lets their start-up end.
    /// The first call loads the player data, unless the test has.
    void OpenServices() {
        if (!Data().IsInitialized()) {
            LoadData();
        }
        if (_services) {
            _services->Destroy();
            Step();
        }
        _services = Spawn(R"({"template": "templates/meta/Services.json"})");
        Wait(0.5);
    }

    template <class T>
    static T& The() {
        return *engine::FindInScene<T>();
    }

    static boot::PlayerResourcesModel& Resources() { return Data().PlayerResources(); }
    static int Gold() { return Resources().GetCurrencyBalance(boot::CurrencyType::Soft); }

private:
    engine::Ref<engine::SceneObject> _services;
};

}  // namespace support
