/*
 * Takes the game from its first scene to the next along two paths that meet in the per-frame
 * update. A coroutine readies the data, runs the patches, picks the next scene and begins to load
 * it with activation held back. Meanwhile the consent screen's completion event starts advertising
 * and analytics. The update shows the load's progress and lets the scene in once all of these are
 * ready. An error in the coroutine or a failed load ends in the error window.
 */
#include "Game/Boot/Loader/LoaderController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Runtime.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Analytics/AnalyticsObject.h"
#include "Game/Boot/ContextScreen/ContextScreenManager.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Boot/Patches/PatchLauncher.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace boot {

using common::Logger;

ENGINE_REGISTER(LoaderController, &LoaderController::Quit)

void LoaderController::Quit() {
    engine::Single<engine::Lifecycle>().isQuitRequested = true;
}

void LoaderController::WhenCreated() {
    contextScreenManager->OnRequestComplete.Subscribe(this, &LoaderController::OnRequestComplete);
    ShowProgress(0);
}

void LoaderController::Update() {
    if (!_loadingOperation) {
        return;
    }
    // Dropping the failed load makes later updates return at the null check, so the error is shown
    // once.
    if (_loadingOperation->HasFailed()) {
        _loadingOperation = nullptr;
        ShowError("The next scene could not be loaded.");
        return;
    }
    // A held load counts as full at ReadyProgress, so the bar reaches 100% before the scene is let
    // in.
    const float share =
        std::clamp(_loadingOperation->Progress() / engine::SceneLoad::ReadyProgress, 0.f, 1.f);
    ShowProgress(share);
    if (share >= 1 && _isRequestsComplete && GameDataService::Instance().IsInitialized() &&
        !AnalyticsObject::InitializationInProgress()) {
        // The exchange empties the field as it grants activation, so the grant is given once and
        // later updates do nothing.
        std::exchange(_loadingOperation, nullptr)->AllowActivation(true);
    }
}

engine::Routine LoaderController::StartLoading() {
    try {
        Logger::LogDebug(this, "StartLoading Started");
        if (!GameDataService::Instance().IsInitialized()) {
            co_await GameDataService::Instance().Initialize();
        }
        co_await patchLauncher->Launch();
        Logger::LogDebug(this, "StartLoading finished");

        // Has to come before LoaderComplete, which clears the route flag and overwrites the
        // previous scene that this choice reads.
        const SceneType sceneType = GetSceneToLoad();
        SceneRouter::Instance().LoaderComplete();
        KeyValueDataPersister::SavePrefs();
        // No suspension lies between starting the load and holding it back, so the scene cannot
        // take over before Update allows it.
        _loadingOperation = SceneRouter::GoToSceneAsync(sceneType);
        _loadingOperation->AllowActivation(false);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ShowError(error.what());
    }
}

// A scene that was routed through the loader wins over the tutorial check. The throw for an unset
// previous scene is caught in StartLoading and ends in the error window.
SceneType LoaderController::GetSceneToLoad() {
    const SceneRouter& router = SceneRouter::Instance();
    if (!router.PreviousScene()) {
        throw engine::ArgumentOutOfRangeError("previousSceneIndex");
    }
    if (router.NeedToRoutToOtherScene()) {
        return *router.PreviousScene();
    }
    const GameDataService& data = GameDataService::Instance();
    if (data.Player().IsTutorialComplete()) {
        return SceneType::Meta;
    }
    data.PlayerStatistics().IncreaseCoreInCounter();
    // Started but not awaited: the save runs beside the scene load and does not delay it.
    Start(data.PlayerStatistics().ApplyChanges());
    return SceneType::TutorialCore;
}

// A status other than Allowed passes false on to both services but still releases the scene, as
// the flag only means that the question is settled.
void LoaderController::OnRequestComplete() {
    const bool allowed =
        GameDataService::Instance().Player().ConsentPermissionStatus() == PermissionStatus::Allowed;
    Logger::LogDebug(this, engine::Format("OnRequestComplete: {0}", allowed));
    _isRequestsComplete = true;
    // Both start once, however often the loader runs.
    store::AdvertisingLauncher::Instance()->Initialize(allowed);
    AnalyticsObject::Instance()->Initialize(allowed);
}

// With the default format, a share of 0.42 puts the bar at 0.42 and the text at "Loading...42%".
void LoaderController::ShowProgress(float share) {
    progressBar->SetValue(share);
    progressText->SetText(engine::Format(progressFormat, engine::RoundToInt(share * 100)));
}

void LoaderController::ShowError(const std::string& message) {
    progressBar->Owner().SetActive(false);
    progressText->Owner().SetActive(false);
    errorText->SetText(message);
    errorWindow->Show();
}

}  // namespace boot
