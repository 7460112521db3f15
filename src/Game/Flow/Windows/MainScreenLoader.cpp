/*
 * Shows the cover on creation and hides it `delaySeconds` after enough services have reported;
 * reports that come before the wait starts count too.
 */
#include "Game/Flow/Windows/MainScreenLoader.h"

#include "Engine/Assets/Register.h"

namespace flow {

ENGINE_REGISTER(MainScreenLoader)

void MainScreenLoader::WhenCreated() {
    loaderView->SetActive(true);
}

engine::Routine MainScreenLoader::WaitServicesReady() {
    co_await engine::Until([this] { return _readyServicesCount >= waitServicesReadyCount; });
    co_await engine::Seconds(delaySeconds);
    loaderView->SetActive(false);
}

}  // namespace flow
