/*
 * Defines the keys by which sounds are chosen: events for spells, projectiles and the interface,
 * and places for background music. Each enum has Undefined at 0, so a value-initialized key names
 * no sound.
 */
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

// Explicit numbers keep existing values unchanged when names are added or reordered.
enum class SpellAudioEvent { Undefined = 0, Cast = 1, Hit = 2, Charging = 3 };
ENGINE_ENUM(SpellAudioEvent, Undefined, Cast, Hit, Charging)

enum class ProjectileAudioEvent { Undefined = 0, Hit = 1 };
ENGINE_ENUM(ProjectileAudioEvent, Undefined, Hit)

enum class UIAudioEvent {
    Undefined = 0,
    Tap = 1,
    OpenChest = 2,
    WinGame = 3,
    LoseGame = 4,
    CollectReward = 5,
    UpgradeCard = 6
};
ENGINE_ENUM(UIAudioEvent, Undefined, Tap, OpenChest, WinGame, LoseGame, CollectReward, UpgradeCard)

enum class BackgroundMusicPlace { Undefined = 0, Tutorial = 1, Meta = 2, Core = 3 };
ENGINE_ENUM(BackgroundMusicPlace, Undefined, Tutorial, Meta, Core)

}  // namespace boot
