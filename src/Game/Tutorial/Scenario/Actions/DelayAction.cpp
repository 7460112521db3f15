/*
 * Shows a touch-blocking hover if the config asks for it and starts a real-time wait, whose end
 * takes the hover away and then raises OnComplete. Cancelling stops the wait first, so OnComplete
 * is not raised.
 */
#include "Game/Tutorial/Scenario/Actions/DelayAction.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"

namespace tutorial {

ENGINE_REGISTER(DelayActionConfig)
ENGINE_REGISTER(DelayActionController)

void DelayActionController::ShowHover(bool isShown) {
    if (invisibleHover) {
        invisibleHover->SetActive(isShown);
    }
}

void DelayAction::Launch() {
    OnStart.Raise();
    if (_config->lockInteractions) {
        _holdsLock = true;
        _controller->ShowHover(true);
    }
    _waiting = boot::CoroutineHandler::StartRoutine(Wait());
}

void DelayAction::ForceCancel() {
    _waiting.Stop();
    Unlock();
}

engine::Routine DelayAction::Wait() {
    co_await engine::RealSeconds(_config->seconds);
    Unlock();
    OnComplete.Raise();
}

void DelayAction::Unlock() {
    // The exchange lets only a step that showed the hover hide it, and only once per launch,
    // whether the wait ends or is cancelled.
    if (std::exchange(_holdsLock, false) && _controller) {
        _controller->ShowHover(false);
    }
}

}  // namespace tutorial
