/*
 * Answers an upgrade request with either a burst of effects or a popup that names the missing
 * resource. The refusal check reads the upgrade button's state, turns it into a reason, and the
 * reason selects the popup's texts. The popup is linked to the details window before it is shown.
 */
#include "Game/Hero/SpellBook/Details/CardUpgradeFeedback.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Popup.h"
#include "Game/Hero/SpellBook/Details/StoreOpenFromCardDetails.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

namespace hero {

void CardUpgradeFeedback::ShowUpgradeEffect() {
    engine::Guarded([this] {
        for (const engine::Ref<engine::ParticleEmitter>& particles : upgradeParticles) {
            particles->Stop();  // so that upgrades in quick succession each get their burst
            particles->Play();
        }
        for (const engine::Ref<ui::Animation>& animation : upgradeEffectAnimators) {
            animation->Play();
        }
    });
}

void CardUpgradeFeedback::ShowGoToStorePopup(CantUpgradeReason reason) {
    switch (reason) {
        case CantUpgradeReason::NotEnoughGold:
            return ShowPopUp(notEnoughGoldTitle, notEnoughGoldDescription);
        case CantUpgradeReason::NotEnoughShards:
            return ShowPopUp(notEnoughShardsTitle, notEnoughShardsDescription);
    }
    // Reached just for a value outside the enum, since both named reasons return above.
    throw engine::ArgumentOutOfRangeError("reason");
}

bool CardUpgradeFeedback::RefuseIfShort() {
    if (upgradeButtonView->IsUpgradeAvailable()) {
        return false;
    }
    // The reason is found by elimination: the upgrade is unavailable, so if gold suffices, shards
    // must be what is short.
    ShowGoToStorePopup(upgradeButtonView->IsGoldEnough() ? CantUpgradeReason::NotEnoughShards
                                                         : CantUpgradeReason::NotEnoughGold);
    return true;
}

void CardUpgradeFeedback::ShowPopUp(const std::string& title, const std::string& description) {
    const engine::Ref<ui::Popup> window = ui::Popup::Create(popup);
    // The link is optional. A popup template without this component is still shown, but it has no
    // window to close.
    if (const engine::Ref<StoreOpenFromCardDetails> storeLink =
            window->Owner().Get<StoreOpenFromCardDetails>()) {
        storeLink->Initialize(DetailsWindow());
    }
    window->SetTexts(title, description).Show();
}

}  // namespace hero
