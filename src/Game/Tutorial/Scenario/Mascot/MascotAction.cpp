/*
 * Runs a mascot dialogue as a scenario step by translating the view's events into the step's own:
 * OnShow becomes OnStart, and OnComplete ends the step.
 */
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace tutorial {

ENGINE_REGISTER(MascotActionConfig)

MascotAction::MascotAction(const MascotActionConfig& config, int index,
                           std::optional<MascotForceTimerController> forceTimerController,
                           engine::Ref<MascotView> view)
    : ConfiguredAction(config, index), _forceTimerController(std::move(forceTimerController)), _view(view) {}

void MascotAction::Launch() {
    const bool isShown = engine::Guarded([this] {
        _view->OnShow.Subscribe(this, [this] { OnStart.Raise(); });
        // Subscribed before Show, which can fail and raise OnComplete before it returns.
        _view->OnComplete.Subscribe(this, &MascotAction::Finish);
        _view->Show(*_config, _forceTimerController && _forceTimerController->NeedForceTimer());
    });
    // A failed launch still starts and completes the step, so the scenario can go on.
    if (!isShown) {
        OnStart.Raise();
        Finish();
    }
}

void MascotAction::Release() {
    if (_view) {
        _view->OnShow.Unsubscribe(this);
        _view->OnComplete.Unsubscribe(this);
    }
}

void MascotAction::ForceCancel() {
    // Unsubscribed before hiding, since Hide raises OnComplete and would complete a cancelled
    // step.
    Release();
    if (_view) {
        _view->Hide();
    }
}

void MascotAction::Finish() {
    // Lets go of the view first, as the next step may use it as soon as OnComplete is raised.
    Release();
    OnComplete.Raise();
}

}  // namespace tutorial
