/*
 * Keeps a label in step with the wave launcher, and plays an animation at each wave start.
 */
#include "Game/Battlefield/Waves/WaveCounterView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"

namespace battlefield {

ENGINE_REGISTER(WaveCounterView)

void WaveCounterView::WhenCreated() {
    waveText->SetText("");
    waveLauncher->WaveStartAction.Subscribe(this, &WaveCounterView::Refresh);
}

// The launcher raises its number before the event, so the text already names the new wave.
void WaveCounterView::Refresh() {
    waveText->SetText(engine::Format(format, waveLauncher->CurrentWaveNumber(), waveLauncher->WavesCount()));
    newWaveAnimation->Play();
}

}  // namespace battlefield
