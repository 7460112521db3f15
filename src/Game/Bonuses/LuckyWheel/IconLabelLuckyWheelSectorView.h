/*
 * Declares the wheel sector that shows its prize as a picture with a number and switches to a
 * second look once the prize is collected.
 */
#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelSectorViews.h"

namespace quests {
class CollectResourceParticles;
}

namespace rewards {
class RewardImagesConfig;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace bonuses {

class AbstractLuckyWheelBonusProcessor;

/// A sector with the icon and the amount of its prize.
class IconLabelLuckyWheelSectorView final : public AbstractLuckyWheelBonusSectorView {
public:
    /// Throws for a prize that is not currency, healing or mana.
    void Initialize(const LuckyWheelBonusData& bonusData) override;
    void SetCollectedView() override { ShowCollected(true); }
    // The caller waits on this handle before it calls SetCollectedView, so the prize stays visible
    // during the effect.
    engine::RoutineHandle OnCollectedAnimation() override;

private:
    void ShowPrize(int amount, const engine::Sprite& sprite);
    void ShowCollected(bool isCollected);
    engine::Routine WaitForBurst();

    // Active only while `bonusViewParent` is not: ShowCollected switches the two together.
    engine::Ref<engine::SceneObject> collectedViewParent;
    float collectAnimationDuration = 0.6f;  // seconds of game time
    engine::Ref<engine::SceneObject> bonusViewParent;
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Image> icon;
    engine::Ref<rewards::RewardImagesConfig> rewardImagesConfig;
    engine::Ref<quests::CollectResourceParticles> collectResourceParticles;
    // Healing and mana take their pictures from these fields, while those of currencies come from
    // `rewardImagesConfig`.
    engine::Sprite healIcon;
    engine::Sprite healMaterialForParticles;
    engine::Sprite manaIcon;
    engine::Sprite manaMaterialForParticles;
    // Set by Initialize for the current wheel, and so not listed in ENGINE_FIELDS with the fields
    // above.
    engine::Ref<AbstractLuckyWheelBonusProcessor> _processor;

    ENGINE_FIELDS(IconLabelLuckyWheelSectorView, collectedViewParent, collectAnimationDuration,
                  bonusViewParent, label, icon, rewardImagesConfig, collectResourceParticles, healIcon,
                  healMaterialForParticles, manaIcon, manaMaterialForParticles)
};

}  // namespace bonuses
