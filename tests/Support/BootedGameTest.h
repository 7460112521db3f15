#pragma once

#include "Game/Boot/GameData/GameDataService.h"
#include "Support/AnalyticsFile.h"
#include "Support/GameTest.h"

namespace support {

/// A whole game whose scenes after the loader are empty, for tests of the loader and of what outlives it.
class BootedGameTest : public GameTest {
protected:
    BootedGameTest() {
        for (const std::string name : {"Meta", "TutorialCore", "Core"}) {
            AddFile("scenes/" + name + ".json",
                    R"({"objects": [{"name": "Router", "boot::SceneRouterController": {}}]})");
        }
    }

    /// Opens a scene that holds one node, with the consent given and the services started.
    void OpenWith(const std::string& node) {
        AddFile("scenes/Core.json",
                R"({"objects": [{"name": "Router", "boot::SceneRouterController": {}},)" + node + "]}");
        Open("Core");
        Step(5);
    }

    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }
};

}  // namespace support
