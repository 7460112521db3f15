/*
 * Sends a game that was started outside the loader on one detour through it, and pairs scene loads
 * and page changes with their log events. Process records the start scene, raises the route flag
 * and loads the loader. The loader reads both to choose its target and then calls LoaderComplete,
 * after which Process no longer reroutes.
 */
#include "Game/Boot/Loader/SceneRouter.h"

#include <fmt/format.h>

#include "Game/Common/LoggerSystem/Events/NavigationEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

SceneRouter& SceneRouter::Instance() {
    return engine::Single<SceneRouter>();
}

std::shared_ptr<engine::SceneLoad> SceneRouter::GoToSceneAsync(SceneType sceneType) {
    const int index = static_cast<int>(sceneType);
    common::Logger::LogDebug(
        "SceneRouter", fmt::format("Go to scene {} with index {} from {}", engine::EnumName(sceneType), index,
                                   engine::Scenes::ActiveName()));
    LogSceneEvent(sceneType);
    return engine::Scenes::Load(index);
}

std::shared_ptr<engine::SceneLoad> SceneRouter::ReloadCurrentSceneAsync() {
    common::Logger::LogDebug("SceneRouter", "Reload current scene");
    return engine::Scenes::Load(engine::Scenes::ActiveIndex());
}

void SceneRouter::LogSceneEvent(SceneType sceneType) {
    common::Logger::Send(common::SceneEvent(sceneType, SceneEventType::StartLoading));
}

// Started in Core, Process(3) stores Core, raises the flag and loads the loader. Process(0) there
// takes the middle branch and keeps both, so the loader can return to Core.
void SceneRouter::Process(int currentSceneIndex) {
    const auto current = static_cast<SceneType>(currentSceneIndex);
    if (!_previousScene) {
        _previousScene = current;
    }
    if (_previousScene == SceneType::Loader) {
        common::Logger::LogDebug(this, "No need to rout to other scene.");
    } else if (current == SceneType::Loader) {
        common::Logger::LogDebug(this, "Launched loader");
    } else {
        common::Logger::LogDebug(this, "Rout to scene: Loader");
        _needToRoutToOtherScene = true;
        _previousScene = current;
        GoToSceneAsync(SceneType::Loader);
    }
}

void SceneRouter::LoaderComplete() {
    _needToRoutToOtherScene = false;
    _previousScene = SceneType::Loader;
}

void SceneRouter::SetPage(std::string page) {
    // Stores a copy of the new page and hands back the old one; the first call reports a step from
    // "none".
    const std::string from = std::exchange(_previousPageName, page);
    common::Logger::Send(common::NavigationEvent(from, std::move(page)));
}

}  // namespace boot
