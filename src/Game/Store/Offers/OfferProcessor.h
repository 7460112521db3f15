#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Rewards/RewardFactory.h"
#include "Game/Store/Offers/Offer.h"

namespace rewards {
class RewardProcessor;
}

namespace store {

class ProductProcessor;

/// Gives the player what a bought offer promises, each time it is asked to.
class OfferProcessor final : public engine::Component {
public:
    engine::Routine Process(OfferPtr offer);

private:
    engine::Routine EndInterstitials(rewards::RewardPtr gift);
    engine::Routine GrantPack(std::shared_ptr<const SingleProductData> productData);

    engine::Ref<rewards::RewardProcessor> rewardProcessor;
    engine::Ref<ProductProcessor> productProcessor;
    rewards::RewardFactory _rewardFactory;

    ENGINE_FIELDS(OfferProcessor, rewardProcessor, productProcessor)
};

}  // namespace store
