/*
 * Works through a queue of consent screens, each one's completion event starting the next, and
 * raises its own event at the end. It waits for the game data first, because the screens read and
 * write the player's record.
 */
#include "Game/Boot/ContextScreen/ContextScreenManager.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/ContextScreen/ContextScreenController.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

ENGINE_REGISTER(ContextScreenManager)

void ContextScreenManager::FirstUpdate() {
    _screens.push(adNetworkContextScreenController);
    Start(ShowWhenDataIsReady());
}

engine::Routine ContextScreenManager::ShowWhenDataIsReady() {
    co_await engine::Until([] { return GameDataService::Instance().IsInitialized(); });
    ShowNextScreen();
}

void ContextScreenManager::ShowNextScreen() {
    const auto show = [this] {
        const engine::Ref<ContextScreenController> screen = _screens.front();
        // Removed before it is shown, because a screen may complete inside ShowContextScreenIfNeed
        // and re-enter this method, which must then find the next one.
        _screens.pop();
        if (!screen) {
            throw engine::ArgumentNullError("screen", "Context screen is null");
        }
        // Subscribed before showing, or an answer given at once would be missed.
        screen->OnRequestComplete.Subscribe(this, &ContextScreenManager::OnScreenComplete);
        screen->ShowContextScreenIfNeed();
    };
    if (_screens.empty() || !engine::Guarded(show)) {
        OnRequestComplete.RaiseGuarded();
    }
}

void ContextScreenManager::OnScreenComplete(const engine::Ref<ContextScreenController>& screen,
                                            bool /*allowed*/) {
    if (screen) {
        screen->OnRequestComplete.Unsubscribe(this);
    }
    ShowNextScreen();
}

}  // namespace boot
