/*
 * Declares a component that holds one music place and requests it on its first update.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/Audio/AudioEvents.h"

namespace boot {

/// Starts its scene's music.
class BackgroundMusicLauncher final : public engine::Component {
private:
    void FirstUpdate() override;

    // Left at Undefined, it makes the player log an error and start nothing.
    BackgroundMusicPlace backgroundMusicPlace = BackgroundMusicPlace::Undefined;

    ENGINE_FIELDS(BackgroundMusicLauncher, backgroundMusicPlace)
};

}  // namespace boot
