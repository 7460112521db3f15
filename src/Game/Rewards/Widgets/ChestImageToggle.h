#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace engine {
class Animator;
class RectTransform;
class UiParticleSystem;
}  // namespace engine

namespace rewards {

/// Keeps particles in proportion to the width of a rectangle.
class UIParticlesScaler final : public engine::Component {
public:
    /// Takes the present scale as the right one for the present width.
    void SaveState();
    void Fit();

private:
    engine::Ref<engine::RectTransform> fitRect;
    engine::Ref<engine::RectTransform> particleToScale;
    engine::Vec3 initialScale{1};
    engine::Vec3 scalePerSize{1};

    ENGINE_FIELDS(UIParticlesScaler, fitRect, particleToScale, initialScale, scalePerSize)
};

/// The picture of a chest that opens with a burst, and can shake while it is closed.
class ChestImageToggle final : public engine::Component {
public:
    void SetClosed();
    void SetOpened(bool withParticles);
    bool IsOpened() const { return isOpened; }

    void PlayShakeClosedAnimation() { SetShaking(true); }
    void SetIdle() { SetShaking(false); }
    void ForceUpdateParticlesScale();

private:
    void WhenCreated() override { Show(isOpened); }
    void Show(bool opened);
    void SetShaking(bool isShaking);
    engine::Routine SpawnParticles();

    engine::Ref<engine::SceneObject> closedChestImage;
    engine::Ref<engine::SceneObject> openedChestImage;
    std::vector<engine::Template<engine::UiParticleSystem>> openParticles;
    std::vector<engine::Ref<UIParticlesScaler>> particleScalers;
    float destroyDelay = 3;
    engine::Ref<engine::SceneObject> parentForParticles;
    bool isOpened = false;
    engine::Ref<engine::Animator> animator;

    ENGINE_FIELDS(ChestImageToggle, closedChestImage, openedChestImage, openParticles, particleScalers,
                  destroyDelay, parentForParticles, isOpened, animator)
};

}  // namespace rewards
