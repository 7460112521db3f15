/*
 * Holds the completion checks of three passive steps: their launch only raises OnStart, and a
 * listener callback raises OnComplete when its event matches the config.
 */
#include "Game/Tutorial/Scenario/Actions/WaitingActions.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace tutorial {

ENGINE_REGISTER(PageActionConfig)
ENGINE_REGISTER(WindowActionConfig)
ENGINE_REGISTER(MatchResultActionConfig)

void PageAction::OnPageOpen(boot::PageType page) {
    // An empty list matches no page, whereas MatchResultAction accepts any result for an empty
    // list.
    if (engine::Contains(_config->expectedPages, page)) {
        OnComplete.Raise();
    }
}

void WindowAction::OnWindowEvent(boot::WindowType window, boot::WindowEventType eventType) {
    if (window == _config->window && eventType == _config->eventType) {
        OnComplete.Raise();
    }
}

void MatchResultAction::OnMatchResult(boot::MatchResult matchResult) {
    if (_config->expectedResults.empty() || engine::Contains(_config->expectedResults, matchResult)) {
        OnComplete.Raise();
    }
}

}  // namespace tutorial
