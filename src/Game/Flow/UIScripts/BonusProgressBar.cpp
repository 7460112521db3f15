/*
 * Drives a slider between 0 and 1 from the progress of the current wave. The wave events switch
 * per-frame polling on and off through one flag, and Update reads the progress only while that
 * flag is set.
 */
#include "Game/Flow/UIScripts/BonusProgressBar.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Slider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace flow {
namespace {

battlefield::WaveLauncher& Waves() {
    return *boot::CoreGameContext::Instance()->WaveLauncher();
}

}  // namespace

ENGINE_REGISTER(BonusProgressBar)

void BonusProgressBar::UpdateSlider(float progress01) {
    slider->SetValue(progress01);
}

void BonusProgressBar::WhenCreated() {
    slider->SetRange(0, 1);
    UpdateSlider(0);
}

void BonusProgressBar::WhenEnabled() {
    Waves().WaveStartAction.SubscribeWhileEnabled(this, [this] { Follow(true); });
    Waves().WaveCompleteAction.SubscribeWhileEnabled(this, [this] { Follow(false); });
}

void BonusProgressBar::Update() {
    if (needUpdateSlider) {
        UpdateSlider(Waves().GetWaveProgress(Waves().CurrentWaveNumber()));
    }
}

void BonusProgressBar::Follow(bool isWaveRunning) {
    needUpdateSlider = isWaveRunning;
    // A start empties the bar and a completion fills it, whatever was polled last. With the flag
    // cleared first, Update then leaves the full bar alone.
    UpdateSlider(isWaveRunning ? 0 : 1);
}

}  // namespace flow
