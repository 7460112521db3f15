/*
 * Keeps the number and the visibility of the badge up to date. The sum is taken on the first
 * update and again whenever the inventory or the blueprints change.
 */
#include "Game/Hero/Page/HeroTabNotification.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Models/PlayerResourcesModel.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GemsSystem/Inventory.h"

namespace hero {

ENGINE_REGISTER(HeroTabNotification, &HeroTabNotification::UpdateCount)

void HeroTabNotification::UpdateCount() {
    engine::Guarded([this] {
        const int total = Inventory::GetNewGemsCount() + GearUpgradeService::GetAvailableUpgradeCount();
        count->SetText(std::to_string(total));
        // With 2 new gems and 1 upgrade the text is 3, and the badge shows if the control is
        // interactable. At 0 it is hidden.
        EnableNotification(total > 0 && selectable->IsInteractable());
    });
}

void HeroTabNotification::WhenCreated() {
    const auto context = boot::MetaGameContext::Instance();
    // Subscribed once at creation, not per enabling, so the count also follows changes while the
    // component is disabled.
    context->Inventory()->InventoryChanged.Subscribe(this, &HeroTabNotification::UpdateCount);
    // An upgrade spends blueprints, so this covers it; a change of gold alone waits for the next count.
    boot::GameDataService::Instance().PlayerResources().BlueprintsChanged.Subscribe(
        this, &HeroTabNotification::UpdateCount);
}

}  // namespace hero
