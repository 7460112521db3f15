/*
 * Gives the wave launcher its waves and default difficulty settings, which must happen before the
 * launch.
 */
#include "Game/Flow/Initializations/WavesDebugLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"

namespace flow {

ENGINE_REGISTER(WavesDebugLauncher)

void WavesDebugLauncher::FirstUpdate() {
    waveLauncher->Initialize(waves, boot::DifficultySettings{});
    waveLauncher->Launch();
}

}  // namespace flow
