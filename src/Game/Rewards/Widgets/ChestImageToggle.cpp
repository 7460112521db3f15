/*
 * Swaps a chest between a closed and an opened picture, and can throw a burst of particles on
 * opening. `Show` sets the flag and both images together, so the two never disagree. The burst
 * runs as a routine that refits the scalers before it plays a copy of each template.
 */
#include "Game/Rewards/Widgets/ChestImageToggle.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Particles/UiParticleSystem.h"
#include "Engine/Scene/RectTransform.h"

namespace rewards {

ENGINE_REGISTER(UIParticlesScaler, &UIParticlesScaler::Fit)
ENGINE_REGISTER(ChestImageToggle, &ChestImageToggle::SetClosed, &ChestImageToggle::SetOpened,
                &ChestImageToggle::PlayShakeClosedAnimation, &ChestImageToggle::SetIdle)

void UIParticlesScaler::SaveState() {
    initialScale = particleToScale->LocalScale();
    // A width of zero cannot be divided by, so the former ratio stays. A scale of 2 at width 100
    // saves 0.02, and `Fit` at width 150 then gives 3.
    if (const float width = fitRect->Size().x; width > 0) {
        scalePerSize = {initialScale.x / width, initialScale.x / width, 1};
    }
}

void UIParticlesScaler::Fit() {
    particleToScale->SetLocalScale(
        {engine::Vec2(scalePerSize) * fitRect->Size().x, particleToScale->LocalScale().z});
}

void ChestImageToggle::SetClosed() {
    Show(false);
}

void ChestImageToggle::SetOpened(bool withParticles) {
    Show(true);
    // On an inactive object the picture still changes, but no routine is started.
    if (withParticles && Owner().IsActive()) {
        Start(SpawnParticles());
    }
}

void ChestImageToggle::ForceUpdateParticlesScale() {
    for (const engine::Ref<UIParticlesScaler>& scaler : particleScalers) {
        scaler->Fit();
    }
}

void ChestImageToggle::Show(bool opened) {
    isOpened = opened;
    closedChestImage->SetActive(!opened);
    openedChestImage->SetActive(opened);
}

void ChestImageToggle::SetShaking(bool isShaking) {
    animator->SetBool("NeedShake", isShaking);
}

engine::Routine ChestImageToggle::SpawnParticles() {
    // The widths are read a frame after `Show` has activated the opened image, not within the same
    // call.
    co_await engine::NextFrame{};
    ForceUpdateParticlesScale();
    for (const engine::Template<engine::UiParticleSystem>& particles : openParticles) {
        const engine::Ref<engine::UiParticleSystem> burst = particles.Instantiate(parentForParticles);
        burst->Play();
        burst->Owner().DestroyAfter(destroyDelay);
    }
}

}  // namespace rewards
