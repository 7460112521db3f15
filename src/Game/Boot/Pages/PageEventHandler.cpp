/*
 * Passes one page opening on in a fixed order: the router's navigation event, the tutorial
 * scenarios, the registered listeners, then the opening counter. A match popup takes only the
 * first two steps.
 */
#include "Game/Boot/Pages/PageEventHandler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Strings.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace boot {

ENGINE_REGISTER(PageEventHandler, &PageEventHandler::OnPageOpen, &PageEventHandler::OnCorePopUpOpen)

void PageEventHandler::OnPageOpen(PageType page) {
    SceneRouter::Instance().SetPage(engine::ToLower(engine::EnumName(page)));
    tutorial::ScenarioService::Instance().OnPageOpen(page);
    // Walks a copy, so that a listener may add or remove listeners during its call without
    // upsetting the loop. The null check skips those already destroyed.
    for (const engine::Ref<IPageListener>& listener : std::vector(_pageListeners)) {
        if (listener) {
            listener->OnPageOpen(page);
        }
    }
    GameDataService::Instance().PlayerStatistics().AddOpenPageCount(page);
}

void PageEventHandler::OnCorePopUpOpen(DeathMatchPopUpType popUp) {
    SceneRouter::Instance().SetPage(engine::ToLower(engine::EnumName(popUp)));
    tutorial::ScenarioService::Instance().OnCorePopUpOpen(popUp);
}

// Adding a listener twice keeps one entry, so it is called once per page.
void PageEventHandler::AddPageListener(engine::Ref<IPageListener> listener) {
    if (!engine::Contains(_pageListeners, listener)) {
        _pageListeners.push_back(listener);
    }
}

void PageEventHandler::RemovePageListener(engine::Ref<IPageListener> listener) {
    std::erase(_pageListeners, listener);
}

}  // namespace boot
