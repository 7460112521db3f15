#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SingleComponent.h"
#include "Engine/Services/Haptics.h"
#include "Game/Boot/Audio/AudioEvents.h"

namespace boot {

enum class HapticEvent { Undefined = 0, TapUI = 1, OpenChest = 2, CollectReward = 3, UpgradeCard = 4 };
ENGINE_ENUM(HapticEvent, Undefined, TapUI, OpenChest, CollectReward, UpgradeCard)

struct HapticItem {
    std::string name;  // a label for the author
    HapticEvent hapticEvent = HapticEvent::Undefined;
    engine::HapticPreset presetType = engine::HapticPreset::None;
    UIAudioEvent associatedSound = UIAudioEvent::Undefined;

    ENGINE_FIELDS(HapticItem, name, hapticEvent, presetType, associatedSound)
};

/// Accompanies moments of the interface with a vibration and a sound. A control that answers a tap binds
/// its `tapped` to a `PlayerInteractionController` of its own.
class HapticController final : public engine::SingleComponent<HapticController> {
public:
    /// Plays the event's first item. Its sound plays even when vibration is off.
    void PlayHaptic(HapticEvent hapticEvent);
    void ToggleHaptic(bool disabled);

private:
    void FirstUpdate() override { Start(ApplyStoredSwitch()); }
    void WhenDisabled() override;
    engine::Routine ApplyStoredSwitch();

    std::vector<HapticItem> items;

    ENGINE_FIELDS(HapticController, items)
};

}  // namespace boot
