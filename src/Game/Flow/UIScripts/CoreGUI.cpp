/*
 * Starts showing or hiding all listed containers, then waits until the longest is done.
 */
#include "Game/Flow/UIScripts/CoreGUI.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"

namespace flow {

ENGINE_REGISTER(CoreGUI)

engine::Routine CoreGUI::SetShown(bool shown) {
    float duration = 0;
    for (const engine::Ref<ui::Container>& container : showContainers) {
        container->SetShown(shown);
        // The containers run side by side, so durations aren't summed: 0.2 and 0.5 give 0.5, and
        // an empty list gives 0.
        duration = std::max(duration, shown ? container->ShowDuration() : container->HideDuration());
    }
    co_await engine::RealSeconds(duration);
}

}  // namespace flow
