/*
 * Looks up an event in `items` and plays the vibration and sound set there. The stored vibration
 * switch is applied once, after the first update and as soon as the game data is ready. Later
 * changes come in through `ToggleHaptic`.
 */
#include "Game/Boot/Haptic/HapticController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

ENGINE_REGISTER(HapticController)

void HapticController::PlayHaptic(HapticEvent hapticEvent) {
    const HapticItem* item =
        engine::FindIf(items, [&](const HapticItem& each) { return each.hapticEvent == hapticEvent; });
    if (!item) {
        return;
    }
    // A failure here does not reach the caller. The vibration goes first, so if it throws, the
    // sound is skipped.
    engine::Guarded([item] {
        engine::Haptics& haptics = engine::Single<engine::Haptics>();
        haptics.SetFallbackPreset(engine::HapticPreset::LightImpact);
        haptics.Play(item->presetType);
        if (item->associatedSound != UIAudioEvent::Undefined) {
            AudioController::Instance()->UIAudioPlayer().Play(item->associatedSound);
        }
    });
}

void HapticController::ToggleHaptic(bool disabled) {
    engine::Single<engine::Haptics>().SetEnabled(!disabled);
}

void HapticController::WhenDisabled() {
    // Stops a vibration that is still playing, so that it does not outlast the controller.
    if (engine::Haptics& haptics = engine::Single<engine::Haptics>(); haptics.IsPlaying()) {
        haptics.Stop();
    }
}

engine::Routine HapticController::ApplyStoredSwitch() {
    // The player's setting can be read only once the game data is initialized.
    co_await engine::Until([] { return GameDataService::Instance().IsInitialized(); });
    ToggleHaptic(GameDataService::Instance().Player().HapticDisabled());
}

}  // namespace boot
