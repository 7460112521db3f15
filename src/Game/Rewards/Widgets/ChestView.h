#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Animation;
class Image;
}  // namespace ui

namespace rewards {

/// The picture of a chest, with a glow for when it can be collected.
class ChestView final : public engine::Component {
public:
    void ShowGlow();
    void HideGlow();

private:
    engine::Ref<ui::Image> chestImage;
    engine::Ref<ui::Image> glowChestImage;
    engine::Ref<ui::Animation> glowAnimator;

    ENGINE_FIELDS(ChestView, chestImage, glowChestImage, glowAnimator)
};

}  // namespace rewards
