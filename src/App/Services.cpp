/*
 * Registers the services that the game looks up by interface: saves, devices, and those that face
 * the outside. Saves, analytics and crash reports share the one data folder. Devices are filled in
 * only where none is registered yet, while the saves and outside services are provided
 * unconditionally.
 */
#include "App/Services.h"

#include "Engine/Core/Registry.h"
#include "Platform/Http/CurlHttp.h"
#include "Platform/LocalServices/LocalAdvertising.h"
#include "Platform/LocalServices/LocalAnalytics.h"
#include "Platform/LocalServices/LocalConsent.h"
#include "Platform/LocalServices/LocalCrashReports.h"
#include "Platform/Sdl/MixerAudioDevice.h"
#include "Platform/Sdl/SdlUrlOpener.h"
#include "Platform/Sdl/SdlVibrator.h"
#include "Platform/Storage/DiskDataFolder.h"
#include "Platform/Storage/SaveKeeper.h"
#include "Platform/Storage/SqliteKeyValueStore.h"

namespace app {
namespace {

using engine::Provide;
using std::make_shared;

// The key-value store and the save keeper must share one store object, so that both work on the
// same saves.
void ProvideSaves(const std::filesystem::path& folder) {
    const auto store = make_shared<platform::SqliteKeyValueStore>(folder);
    Provide<engine::IKeyValueStore>(store);
    Provide<platform::SaveKeeper>(make_shared<platform::SaveKeeper>(store));
    Provide<engine::IDataFolder>(make_shared<platform::DiskDataFolder>(folder));
}

// Each device is looked up first, so one that the host registered stays in place, and the real one
// is not even created.
void ProvideDevices() {
    if (!engine::FindService<engine::IAudioDevice>()) {
        Provide<engine::IAudioDevice>(platform::MixerAudioDevice::OpenOrSilence());
    }
    if (!engine::FindService<engine::IVibrator>()) {
        Provide<engine::IVibrator>(make_shared<platform::SdlVibrator>());
    }
    if (!engine::FindService<engine::IUrlOpener>()) {
        Provide<engine::IUrlOpener>(make_shared<platform::SdlUrlOpener>());
    }
}

void ProvideOutsideServices(const std::filesystem::path& folder) {
    // Kept in a variable because analytics is built on the same remote config that the game sees.
    const auto remoteConfig = make_shared<platform::LocalRemoteConfig>();
    Provide<engine::IRemoteConfig>(remoteConfig);
    Provide<engine::IAnalyticsService>(make_shared<platform::LocalAnalytics>(folder, remoteConfig));
    Provide<engine::ICrashReportService>(make_shared<platform::LocalCrashReports>(folder));
    Provide<engine::IAdvertisingService>(make_shared<platform::LocalAdvertising>());
    Provide<engine::IConsentService>(make_shared<platform::LocalConsent>());
    Provide<engine::IHttp>(make_shared<platform::CurlHttp>());
}

}  // namespace

void ProvideServices(const std::filesystem::path& dataFolder) {
    ProvideSaves(dataFolder);
    ProvideDevices();
    ProvideOutsideServices(dataFolder);
}

}  // namespace app
