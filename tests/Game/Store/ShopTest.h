#pragma once

#include "Drive/Sight.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/StoreController.h"
#include "Support/GameMainScreenTest.h"

namespace support {

/// The fixture of tests that shop, as a player with plenty to spend. The test calls `OpenShop` itself.
class ShopTest : public MainScreenTest {
protected:
    void SetUp() override { PlantSaveFile("veteran"); }

    /// Starts the game, anew if it is running.
    void OpenShop() {
        IsRunning() ? Restart() : Launch();
        Arrive();
        TapObject("ShopTab");
        Wait(0.5);
    }

    void TapCard(const std::string& productId) {
        ScrollTo(productId);
        TapObject(productId);
        Wait(0.6);
    }

    void Answer(const std::string& button) {
        TapText(button);
        Wait(0.6);
    }

    void WatchAd() {
        UntilText("Continue");
        Answer("Continue");
    }

    static store::StoreController& Store() { return The<store::StoreController>(); }
    static boot::PlayerResourcesModel& Resources() { return Data().PlayerResources(); }
};

}  // namespace support
