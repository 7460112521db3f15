/*
 * Shows a piece's upgrade view and starts the upgrade when the button is tapped. Setup stores the
 * piece, and both Refresh and UpgradeTap rely on it, doing nothing before then. A successful
 * upgrade plays the particles and raises GearUpgradedAction; the figures change only when Setup
 * runs again, directly or through Refresh.
 */
#include "Game/Hero/GearStats/GearStatsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Button.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearStats/GearParamsView.h"
#include "Game/Hero/GearStats/GearRequiredResourcesView.h"
#include "Game/Hero/GearSystem/GearProgression.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

ENGINE_REGISTER(GearStatsView, &GearStatsView::UpgradeTap)

void GearStatsView::Setup(const Gear& gear) {
    _gear = gear;
    const GearProgression* next = GearUpgradeService::GetNextProgression(gear);
    const bool canUpgrade = GearUpgradeService::CanUpgrade(gear);
    // At the highest level there is no price to list, so the button and the price are hidden
    // below.
    if (next) {
        gearRequiredResourcesView->Refresh(*next);
    }
    upgradeButton->Owner().SetActive(next != nullptr);
    // While a next level exists but can't be bought yet, the button stays visible and can't be
    // pressed.
    upgradeButton->SetInteractable(canUpgrade);
    gearParamsView->Refresh(gear, next);
    gearRequiredResourcesView->SetMaxLevelState(!next);
    notificationIcon->Switch(canUpgrade);
}

void GearStatsView::Refresh() {
    // Looks the piece up again by type, so that Setup gets the player's current data and not the
    // stored piece.
    if (const Gear* gear =
            _gear ? boot::MetaGameContext::Instance()->PlayerGear()->TryGetGear(_gear->Type) : nullptr) {
        Setup(*gear);
    }
}

void GearStatsView::ShowView() {
    Refresh();
    SetShown(true);
}

void GearStatsView::UpgradeTap() {
    if (!_gear) {
        return;
    }
    // The view may be gone by the time the upgrade ends, so the callback checks its reference
    // first.
    const auto completion = [view = engine::Ref<GearStatsView>(this)](bool success) {
        if (view) {
            view->UpgradeCompletion(success);
        }
    };
    // Runs on the shared host instead of on this view.
    _upgrade.StartCoroutine(boot::CoroutineHandler::Host(),
                            GearUpgradeService::TryUpgradeGear(*_gear, completion));
}

void GearStatsView::SetShown(bool isShown) {
    for (const engine::Ref<engine::SceneObject>& object : objectsToShow) {
        object->SetActive(isShown);
    }
    Owner().SetActive(isShown);
}

void GearStatsView::UpgradeCompletion(bool success) {
    if (!success) {
        return;
    }
    engine::Guarded([this] {
        for (const engine::Ref<engine::ParticleEmitter>& particles : upgradeParticles) {
            particles->Play();
        }
        GearUpgradedAction.Raise();
    });
}

}  // namespace hero
