/*
 * Registers the ribbon switchers and shows the object that belongs to a view while hiding the
 * others.
 */
#include "Game/Legacy/MatchScreens/GameOverRibbonSwitchers.h"

#include "Engine/Assets/Register.h"

namespace legacy {

ENGINE_REGISTER(ObjectGameOverRibbonSwitcher)
ENGINE_REGISTER(ColorGameOverRibbonSwitcher)
ENGINE_REGISTER(ImageGameOverRibbonSwitcher)

void ObjectGameOverRibbonSwitcher::SetState(PlayerRibbonView view) {
    const auto showFor = [view](PlayerRibbonView shownView, const engine::Ref<engine::SceneObject>& object) {
        // An object left unset is skipped, so a view may have nothing to show.
        if (object) {
            object->SetActive(view == shownView);
        }
    };
    showFor(PlayerRibbonView::Win, WinObject);
    showFor(PlayerRibbonView::Lose, LoseObject);
    showFor(PlayerRibbonView::Draw, DrawObject);
}

}  // namespace legacy
