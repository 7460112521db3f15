#pragma once

#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Support/GameTest.h"

namespace support {

/// The fixture of tests that play the main screen, as a new player past the tutorial.
class MainScreenTest : public GameTest {
protected:
    void SetUp() override {
        PlantSaveFile("after-tutorial");
        Launch();
        Arrive();
    }

    /// Waits until the main screen can be touched.
    void Arrive() {
        UntilScene("Meta");
        Until([] { return !drive::Sees("Loading"); }, "the loading cover to lift");
        Wait(0.3);
    }

    template <class T>
    static T& The() {
        return *engine::FindInScene<T>(engine::Search::All);
    }

    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }
};

}  // namespace support
