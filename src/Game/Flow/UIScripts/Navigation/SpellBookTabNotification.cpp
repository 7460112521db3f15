/*
 * Shows how many spell cards can be upgraded, and plays an optional animation when the number
 * changes. Changes in currency or shards and a finished upgrade all lead to the same full recount.
 */
#include "Game/Flow/UIScripts/Navigation/SpellBookTabNotification.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/SpellCardService.h"

namespace flow {

ENGINE_REGISTER(SpellBookTabNotification, &SpellBookTabNotification::UpdateCount)

void SpellBookTabNotification::WhenEnabled() {
    constexpr auto Recount = &SpellBookTabNotification::UpdateCount;
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    resources.CurrencyAmountChanged.SubscribeWhileEnabled(this, Recount);
    resources.UniversalShardsChanged.SubscribeWhileEnabled(this, Recount);
    resources.IndividualShardsChanged.SubscribeWhileEnabled(this, Recount);
    spellCardService->SpellUpgraded.SubscribeWhileEnabled(this, Recount);
}

void SpellBookTabNotification::UpdateCount() {
    // ShowCount comes first because it also updates the badge. On an active badge, going from 2 to
    // 3 plays the animation; a recount that gives 2 again, or a drop to 0, doesn't.
    if (ShowCount(spellCardService->CountForUpgrade()) && changeAnimation) {
        changeAnimation->Play();
    }
}

}  // namespace flow
