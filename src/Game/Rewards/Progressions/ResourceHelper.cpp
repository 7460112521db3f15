/*
 * Gathers the player's balances from the resources model into one set of amounts keyed by
 * analytics name, and maps gear resource types to the same keys.
 */
#include "Game/Rewards/Progressions/ResourceHelper.h"

#include "Game/Boot/GameData/GameDataService.h"

namespace rewards {

common::ResourceAmounts ResourceHelper::GetResources() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    // Tested before any balance is read, so a call that comes too early fails with a clear
    // message.
    if (!data.IsInitialized()) {
        throw engine::InvalidOperationError(
            "Failed to get player resources. GameDataService is not initialized;");
    }
    const boot::PlayerResourcesModel& resources = data.PlayerResources();
    common::ResourceAmounts amounts;
    amounts.Add(ResourceKeys::Soft, resources.GetCurrencyBalance(boot::CurrencyType::Soft));
    amounts.Add(ResourceKeys::Hard, resources.GetCurrencyBalance(boot::CurrencyType::Hard));
    // Each listed rarity gets an entry of its own; a rarity left out of this list is not reported.
    for (const auto rarity : {boot::RareType::Common, boot::RareType::Rare, boot::RareType::Epic}) {
        amounts.Add(GetShardResourceKey(rarity), resources.GetUniversalShardBalance(rarity));
    }
    // Blueprints go in as one total, under the same key that GetBlueprintResourceKey gives for
    // them.
    amounts.Add(ResourceKeys::Blueprints, resources.GetBluePrintsTotalCount());
    amounts.Add(ResourceKeys::Skipits, resources.GetSkipitsBalance());
    return amounts;
}

std::string ResourceHelper::GetBlueprintResourceKey(boot::GearResourceType gearResourceType) {
    switch (gearResourceType) {
        case boot::GearResourceType::Soft:
            return ResourceKeys::Soft;
        case boot::GearResourceType::Hard:
            return ResourceKeys::Hard;
        case boot::GearResourceType::BluePrint:
            return ResourceKeys::Blueprints;
    }
    // Reached only by a value without a case above. With no default label, a compiler can warn
    // when a new enumerator is not handled.
    throw engine::ArgumentOutOfRangeError("gearResourceType");
}

}  // namespace rewards
