/*
 * Runs one bonus card from its filling to the announcement of its tap. `Initialize` has to come
 * first, since it stores the bonus that `ShowBonus` and `OnTap` rely on; `SetAsAdditionalSlot` may
 * then cover that bonus, and uncovers it when called again with true.
 */
#include "Game/Bonuses/Window/BonusButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"
#include "Game/Bonuses/Window/BonusArtViews.h"
#include "Game/Bonuses/Window/UnlocksContainer.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace bonuses {

ENGINE_REGISTER(BonusButtonView, &BonusButtonView::OnTap)

void BonusButtonView::Initialize(BonusPtr bonus, const BonusList& unlocks,
                                 tutorial::UIAnchorType anchorType) {
    _bonus = std::move(bonus);
    adIcon->SetActive(false);
    if (anchorType != tutorial::UIAnchorType::Undefined) {
        uiAnchor->SetUp(anchorType, uiAnchorTargetRect);
    }
    unlocksContainer->CreateUnlocks(unlocks);
    ShowBonus();
}

void BonusButtonView::SetAsAdditionalSlot(bool isUnlocked) {
    _isAdditionalSlot = true;
    _isUnlocked = isUnlocked;
    if (isUnlocked) {
        // Guarded, so that a failure to draw the bonus still lets the three switches below run.
        engine::Guarded([this] { ShowBonus(); });
    } else {
        unlocksContainer->Disable();
        abstractBonusArtView->ForceSetTitle(unlockSlotDescription, unlockSlotTitle);
        // A visible border would give away that the concealed bonus is a new spell.
        SetBorderVisible(false);
    }
    viewParent->SetActive(isUnlocked);
    lockedView->SetActive(!isUnlocked);
    adIcon->SetActive(!isUnlocked);
}

void BonusButtonView::SetBorderVisible(bool visible) {
    borderImage->Owner().SetActive(visible);
}

void BonusButtonView::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void BonusButtonView::OnTap() {
    if (_bonus && !_tapRoutine.IsRunning()) {
        // The anchor hears of the tap at once, before the burst, and even if `CancelTap` later
        // drops the pick.
        uiAnchor->OnViewTap();
        _tapRoutine = Start(AnnounceTap());
    }
}

void BonusButtonView::ShowBonus() {
    if (!_bonus) {
        throw engine::ArgumentNullError("_bonus", "Bonus is null.");
    }
    abstractBonusArtView->SetUpView(*_bonus);
    SetBorderVisible(IsUnlockSpellBonus(*_bonus));
}

engine::Routine BonusButtonView::AnnounceTap() {
    collectVFX->Play();
    // Real time, because the window may be open while game time is paused.
    co_await engine::RealSeconds(animationSeconds);
    OnBonusTap.Raise(this);
}

}  // namespace bonuses
