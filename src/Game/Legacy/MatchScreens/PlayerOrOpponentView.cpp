/*
 * Shows one of two containers and remembers which, so HideCurrent needs no side. ShowOnce stands
 * before the virtual Show, so MateView's additions also run only when no label is up.
 */
#include "Game/Legacy/MatchScreens/PlayerOrOpponentView.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"

namespace legacy {

ENGINE_REGISTER(ChecksLabelsView)
ENGINE_REGISTER(MateView)

void PlayerOrOpponentView::ShowOnce(engine::Ref<ui::Container> container, std::string_view caller) {
    if (_shown) {
        engine::Log::Warning(fmt::format(" {}  {} called twice", Owner().Name(), caller));
        return;
    }
    Show(container);
}

void PlayerOrOpponentView::Show(engine::Ref<ui::Container> container) {
    _currentShownContainer = container;
    container->Show();
    _shown = true;
}

void PlayerOrOpponentView::HideCurrent() {
    if (_currentShownContainer) {
        _currentShownContainer->Hide();
    }
    _shown = false;
}

void MateView::Show(engine::Ref<ui::Container> container) {
    if (_currentShownContainer) {
        // This must precede the base call, which overwrites the remembered container. Without it,
        // showing the same side again would subscribe to it twice.
        _currentShownContainer->hideFinished.Unsubscribe(this);
    }
    PlayerOrOpponentView::Show(container);
    container->hideFinished.Subscribe(this, &MateView::OnCurrentHidden);
    bgShadows->Show();
}

}  // namespace legacy
