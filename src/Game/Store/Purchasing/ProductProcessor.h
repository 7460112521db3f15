#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Component.h"
#include "Game/Rewards/RewardFactory.h"
#include "Game/Store/Catalog/ProductData.h"

namespace rewards {
class RewardService;
}

namespace store {

/// Gives the player what a product holds. Spells and their shards come last, packed into a chest each.
class ProductProcessor final : public engine::Component {
public:
    engine::Routine Collect(SingleProductPtr productData);

private:
    template <class Kind>
    void PackIntoChest(rewards::RewardList& rewards, boot::ChestType chestType) const;

    engine::Ref<rewards::RewardService> rewardService;
    rewards::RewardFactory _rewardFactory;

    ENGINE_FIELDS(ProductProcessor, rewardService)
};

/// Blueprints have no path of their own: `ProductProcessor` grants them like any other item.
class BlueprintPurchaseProcessor {
public:
    static engine::Routine CompletePurchaseRoutine(const std::string& /*productId*/) {
        throw engine::NotImplementedError();
    }
};

}  // namespace store
