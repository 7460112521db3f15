#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Scene/Scenes.h"
#include "Game/Boot/Loader/SceneType.h"

namespace boot {

/// The one place that loads scenes. It sends a start in any other scene through the loader first, and
/// remembers where to return.
class SceneRouter {
public:
    static constexpr int LoaderSceneIndex = 0;
    static constexpr int MetaSceneIndex = 1;
    static constexpr int TutorialCoreSceneIndex = 2;
    static constexpr int CoreSceneIndex = 3;

    static SceneRouter& Instance();

    /// The scene replaces the active one with the next frame, unless the load's activation is held back.
    static std::shared_ptr<engine::SceneLoad> GoToSceneAsync(SceneType sceneType);
    static std::shared_ptr<engine::SceneLoad> ReloadCurrentSceneAsync();
    static void LogSceneEvent(SceneType sceneType);

    /// Leaves for the loader if the game was started in this scene and the loader has yet to run.
    void Process(int currentSceneIndex);
    void LoaderComplete();

    /// The scene the game was started in; `Loader` once the loader has finished.
    std::optional<SceneType> PreviousScene() const { return _previousScene; }
    /// True while a start in another scene is on its way through the loader.
    bool NeedToRoutToOtherScene() const { return _needToRoutToOtherScene; }

    /// Reports the step from the last page to this one.
    void SetPage(std::string page);

private:
    std::optional<SceneType> _previousScene;
    bool _needToRoutToOtherScene = false;
    std::string _previousPageName = "none";
};

}  // namespace boot
