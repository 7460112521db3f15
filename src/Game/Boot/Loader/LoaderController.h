#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Boot/Loader/SceneType.h"

namespace engine {
class SceneLoad;
}

namespace ui {
class Container;
class Slider;
class Text;
}  // namespace ui

namespace boot {

class ContextScreenManager;
class PatchLauncher;

/// Loads and patches the player data and loads the next scene, which it holds back until the consent question
/// is answered and analytics has started. What it cannot load it names on screen.
class LoaderController final : public engine::Component {
public:
    /// The error window's way out.
    void Quit();

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(StartLoading()); }
    void Update() override;

    engine::Routine StartLoading();
    /// Also counts the tutorial match, when that is the answer.
    SceneType GetSceneToLoad();
    void OnRequestComplete();
    void ShowProgress(float share);
    void ShowError(const std::string& message);

    engine::Ref<ContextScreenManager> contextScreenManager;
    engine::Ref<ui::Slider> progressBar;
    engine::Ref<ui::Text> progressText;
    engine::Ref<PatchLauncher> patchLauncher;
    std::string progressFormat = "Loading...{0}%";
    engine::Ref<ui::Container> errorWindow;
    engine::Ref<ui::Text> errorText;
    std::shared_ptr<engine::SceneLoad> _loadingOperation;
    bool _isRequestsComplete = false;

    ENGINE_FIELDS(LoaderController, contextScreenManager, progressBar, progressText, patchLauncher,
                  progressFormat, errorWindow, errorText)
};

}  // namespace boot
