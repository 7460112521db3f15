/*
 * Forces a configured item open through the unlock handler and completes once. Completion comes
 * from the handler's event or from the end of the unlock routine, whichever is first.
 */
#include "Game/Tutorial/Scenario/Actions/UnlockAction.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"

namespace tutorial {

ENGINE_REGISTER(UnlockActionConfig)

void UnlockAction::Launch() {
    OnStart.Raise();
    // Subscribed before the routine starts, so that an unlock reported early is not missed.
    _unlockHandler->OnUnlocked.Subscribe(this, &UnlockAction::OnUnlocked);
    _unlockHandler->Start(Unlock());
}

void UnlockAction::Release() {
    if (_unlockHandler) {
        _unlockHandler->OnUnlocked.Unsubscribe(this);
    }
}

engine::Routine UnlockAction::Unlock() {
    co_await _unlockHandler->ForceUnlock(_config->item, _config->enableAnimation);
    // The handler does not report an item that opens silently or has no control.
    OnUnlocked(_config->item);
}

void UnlockAction::OnUnlocked(boot::UnlockItemType item) {
    // Reports of other items are ignored, and the flag absorbs the second of the two signals.
    if (item == _config->item && !std::exchange(_isComplete, true)) {
        Release();
        OnComplete.Raise();
    }
}

}  // namespace tutorial
