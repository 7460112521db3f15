/*
 * Hands the active scene's index to the scene router at creation, unless routing is switched off
 * on this component. The static query instead builds the given scene's objects from its blueprint
 * and searches them for a router that is switched on.
 */
#include "Game/Boot/Loader/SceneRouterController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/Blueprint.h"
#include "Game/Boot/Loader/SceneRouter.h"

namespace boot {

ENGINE_REGISTER(SceneRouterController)

bool SceneRouterController::IsInScene(int sceneIndex) {
    const auto roots = engine::Single<engine::Blueprints>().Get(engine::Scenes::PathOf(sceneIndex)).Build();
    return std::ranges::any_of(roots, [](const std::shared_ptr<engine::SceneObject>& root) {
        const auto router = root->GetInChildren<SceneRouterController>(engine::Search::All);
        return router && !router->disableRouting;
    });
}

void SceneRouterController::WhenCreated() {
    if (!disableRouting) {
        SceneRouter::Instance().Process(engine::Scenes::ActiveIndex());
    }
}

}  // namespace boot
