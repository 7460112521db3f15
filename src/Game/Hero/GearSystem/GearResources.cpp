/*
 * Reads, charges and pictures what a gear level costs: blueprints, which are counted per gear type
 * and kit, and soft or hard currency, which is one balance for all gear. The balance, spend and
 * icon functions therefore split off blueprints first. SpendResources charges the parts in turn,
 * logs the purchase and saves last. No balance is compared with a price here, so the caller has to
 * do that before spending.
 */
#include "Game/Hero/GearSystem/GearResources.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Strings.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Progressions/ResourceHelper.h"

namespace hero {

using boot::GearKitType;
using boot::GearResourceType;
using boot::GearType;

ENGINE_REGISTER(GearResources)

namespace {

boot::PlayerResourcesModel& Model() {
    return boot::GameDataService::Instance().PlayerResources();
}

// Blueprints are not a currency, so callers must branch them off first; passed in here, they would
// reach the default case and throw.
boot::CurrencyType CurrencyOf(GearResourceType resource) {
    switch (resource) {
        case GearResourceType::Soft:
            return boot::CurrencyType::Soft;
        case GearResourceType::Hard:
            return boot::CurrencyType::Hard;
        default:
            throw engine::ArgumentOutOfRangeError("resource");
    }
}

}  // namespace

int GearResources::GetResourceBalance(GearType gearType, GearKitType kitType, GearResourceType resource) {
    return resource == GearResourceType::BluePrint ? Model().GetBluePrintsCount(gearType, kitType)
                                                   : Model().GetCurrencyBalance(CurrencyOf(resource));
}

void GearResources::SpendResource(GearType gearType, GearKitType kitType, GearResourceType resource,
                                  int count) {
    if (resource == GearResourceType::BluePrint) {
        Model().RemoveBluePrints(gearType, kitType, count);
    } else {
        Model().SpendCurrency(CurrencyOf(resource), count);
    }
}

engine::Routine GearResources::SpendResources(GearType gearType, GearKitType kitType,
                                              std::vector<GearRequiredResource> requiredResources) {
    engine::OrderedMap<std::string, int> spent;
    for (const auto& [resource, count] : requiredResources) {
        // Parts with a count below 1 are skipped, just as GearUpgradeService::CanUpgradeTo counts
        // them as affordable. A price of 0 soft and 5 blueprints charges the blueprints alone and
        // leaves one entry in the log map.
        if (count > 0) {
            SpendResource(gearType, kitType, resource, count);
            spent[rewards::ResourceHelper::GetBlueprintResourceKey(resource)] = count;
        }
    }
    LogSpendResources(gearType, spent);
    co_await Model().ApplyChanges();
}

engine::Sprite GearResources::GetGearResourceIcon(GearType gearType, GearKitType kitType,
                                                  GearResourceType resource) const {
    if (resource == GearResourceType::BluePrint) {
        return rewardImagesConfig->GetBluePrintSprite(gearType, kitType);
    }
    const auto* image = rewards::FindView(gearResourceImagesConfig->gearResourceImages, resource);
    return image ? image->sprite : engine::Sprite{};
}

void GearResources::LogSpendResources(GearType gearType, const engine::OrderedMap<std::string, int>& spent) {
    // An empty map means that no part had a positive count. The throw skips the event and ends at
    // the guard, so the save in SpendResources still follows.
    engine::Guarded([&] {
        if (spent.empty()) {
            throw engine::InvalidOperationError("Invalid resource count");
        }
        const std::string purchaseId = "gear_upgrade_" + engine::ToLower(engine::EnumName(gearType));
        common::Logger::Send(common::InAppVirtualPurchaseCombinedEvent(purchaseId, "GearUpgrade", 1, spent));
    });
}

}  // namespace hero
