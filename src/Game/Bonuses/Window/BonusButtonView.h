#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Kinds/Bonus.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace engine {
class ParticleEmitter;
}

namespace tutorial {
class UIAnchor;
}

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace bonuses {

class AbstractBonusArtView;
class UnlocksContainer;

/// One card of the bonus window.
class BonusButtonView final : public engine::Component {
public:
    /// `unlocks` are the bonuses that this one leads to, and `anchorType` lets a scenario point at the card.
    void Initialize(BonusPtr bonus, const BonusList& unlocks, tutorial::UIAnchorType anchorType);
    /// Makes it the extra card, which conceals its bonus while it is locked.
    void SetAsAdditionalSlot(bool isUnlocked);
    void SetBorderVisible(bool visible);
    void SetInteractable(bool interactable);
    /// Plays the card's burst, and then raises `OnBonusTap`. Further taps in between are dropped.
    void OnTap();
    /// Forgets a tap whose burst is still playing.
    void CancelTap() { _tapRoutine.Stop(); }

    const BonusPtr& Bonus() const { return _bonus; }
    bool IsAdditionalSlot() const { return _isAdditionalSlot; }
    bool IsUnlocked() const { return _isUnlocked; }

    engine::Event<engine::Ref<BonusButtonView>> OnBonusTap;

private:
    void ShowBonus();
    engine::Routine AnnounceTap();

    engine::Ref<AbstractBonusArtView> abstractBonusArtView;
    engine::Ref<engine::SceneObject> adIcon;
    engine::Ref<ui::Button> button;
    engine::Ref<tutorial::UIAnchor> uiAnchor;
    engine::Ref<engine::RectTransform> uiAnchorTargetRect;
    engine::Ref<engine::SceneObject> viewParent;
    engine::Ref<engine::SceneObject> lockedView;
    engine::Ref<engine::ParticleEmitter> collectVFX;
    engine::Ref<ui::Image> borderImage;  // marks a new spell
    engine::Ref<UnlocksContainer> unlocksContainer;
    float animationSeconds = 1;  // real time
    std::string unlockSlotDescription = "Unlock slot for full run!";
    std::string unlockSlotTitle = "Extra Slot!";
    BonusPtr _bonus;
    engine::RoutineHandle _tapRoutine;
    bool _isAdditionalSlot = false;
    bool _isUnlocked = false;

    ENGINE_FIELDS(BonusButtonView, abstractBonusArtView, adIcon, button, uiAnchor, uiAnchorTargetRect,
                  viewParent, lockedView, collectVFX, borderImage, unlocksContainer, animationSeconds,
                  unlockSlotDescription, unlockSlotTitle)
};

}  // namespace bonuses
