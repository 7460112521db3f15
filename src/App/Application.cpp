/*
 * Starts a game from the command line's options and a host that may replace parts of it. The
 * runtime comes up first, then the screen size, the glyphs, the host's own hook, the services and
 * at last the first scene. The asset check takes a shorter path, with a runtime but no services
 * and no scene opened here.
 */
#include "App/Application.h"

#include <fmt/format.h>

#include "App/Services.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/AssetCheck.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Boot/Loader/SceneRouterController.h"
#include "Platform/Sdl/SdlGlyphs.h"
#include "Platform/Sdl/UserDataFolder.h"
#include "Platform/Storage/DiskFiles.h"
#include "Platform/System/SystemClock.h"

namespace app {
namespace {

engine::RuntimeOptions MakeRuntimeOptions(const Options& options, const Host& host) {
    // Chosen ahead of the other options because it has two uses: the engine runs on it, and its
    // time is the seed when none was given.
    const auto clock = host.clock ? host.clock : std::make_shared<platform::SystemClock>();
    return {.files = host.files ? host.files : std::make_shared<platform::DiskFiles>(options.assetsFolder),
            .clock = clock,
            .seed = options.seed.value_or(clock->UtcNowMs()),
            .lockstep = host.lockstep};
}

// An empty name means scene 0, and an unknown one throws. A scene that holds a router controller
// goes through the router, unless it is the loader itself; the others load directly.
void OpenFirstScene(const std::string& name) {
    const std::optional<int> index = name.empty() ? 0 : engine::Scenes::IndexOf(name);
    if (!index) {
        throw engine::ArgumentError("--scene", "There is no scene '" + name + "'.");
    }
    if (*index != boot::SceneRouter::LoaderSceneIndex && boot::SceneRouterController::IsInScene(*index)) {
        // Its own router would come too late: the scene's hooks already need the player data.
        boot::SceneRouter::Instance().Process(*index);
    } else {
        engine::Scenes::Load(*index);
    }
}

}  // namespace

Application::Application(const Options& options, const Host& host)
    : _runtime(MakeRuntimeOptions(options, host)) {
    engine::Screen::Resize({options.width, options.height});
    engine::Provide<engine::IGlyphs>(
        std::make_shared<platform::SdlGlyphs>(engine::Service<engine::IFiles>()));
    // Comes before the services, because ProvideServices leaves an audio device, vibrator or link
    // opener alone if the host has already provided one here.
    if (host.connect) {
        host.connect();
    }
    ProvideServices(options.dataFolder.empty() ? platform::UserDataFolder() : options.dataFolder);
    OpenFirstScene(options.scene);
}

bool Application::IsQuitRequested() const {
    return engine::Single<engine::Lifecycle>().isQuitRequested;
}

// Errors go to stderr one to a line and the total to stdout. The exit code is 0 only when there
// are none.
int CheckAssets(const Options& options) {
    const engine::Runtime runtime(MakeRuntimeOptions(options, {}));
    const std::vector<std::string> errors = engine::CheckAssets();
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    fmt::print("{} errors in the assets.\n", errors.size());
    return errors.empty() ? 0 : 1;
}

}  // namespace app
