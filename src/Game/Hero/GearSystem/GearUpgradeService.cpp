/*
 * Works out whether a piece has a next level and whether its price can be paid, then buys it. The
 * queries and the purchase share GetNextProgression and CanUpgradeTo, so a button and the purchase
 * behind it follow the same rule. TryUpgradeGear makes its checks first, then pays, then upgrades.
 */
#include "Game/Hero/GearSystem/GearUpgradeService.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GearSystem/GearResources.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

const GearProgression* GearUpgradeService::GetNextProgression(const Gear& gear) {
    return PlayerGear::GetGearProgression(gear.Type, gear.Level + 1);
}

bool GearUpgradeService::CanUpgradeTo(const GearProgression& next) {
    return std::ranges::all_of(next.requiredResources, [&](const GearRequiredResource& price) {
        return price.count < 1 ||
               GearResources::GetResourceBalance(next.type, next.kitType, price.resourceType) >= price.count;
    });
}

bool GearUpgradeService::CanUpgrade(const Gear& gear) {
    const GearProgression* next = GetNextProgression(gear);
    return next && CanUpgradeTo(*next);
}

int GearUpgradeService::GetAvailableUpgradeCount() {
    const std::vector<Gear> gears = boot::MetaGameContext::Instance()->PlayerGear()->GetPlayerGears();
    // Balances are not reduced between pieces: with 100 soft currency and two pieces at 80 each,
    // the count is 2.
    return static_cast<int>(std::ranges::count_if(gears, &CanUpgrade));
}

engine::Routine GearUpgradeService::TryUpgradeGear(Gear gear, std::function<void(bool)> completion) {
    const GearProgression* next = GetNextProgression(gear);
    // CheckUpgrade tests the saved record before anything is paid. Comparing row addresses also
    // refuses an outdated copy: a gear passed in at level 3 expects row 4, but if the record is
    // already at 4, CheckUpgrade returns row 5.
    if (!next || !CanUpgradeTo(*next) ||
        !engine::GuardedOr(false, [&] { return &PlayerGear::CheckUpgrade(gear.Type) == next; })) {
        completion(false);
        co_return;
    }
    // Shared, so that what is paid for is delivered even if the scene is left in between.
    const std::shared_ptr<PlayerGear> playerGear =
        engine::Shared(&*boot::MetaGameContext::Instance()->PlayerGear());
    co_await GearResources::SpendResources(gear.Type, next->kitType, next->requiredResources);
    co_await playerGear->Upgrade(gear.Type);
    // Upgrade logs a refusal instead of throwing it, so success is read from the level that the
    // piece now has.
    completion(engine::Require(playerGear->TryGetGear(gear.Type), "gear").Level == next->level);
}

}  // namespace hero
