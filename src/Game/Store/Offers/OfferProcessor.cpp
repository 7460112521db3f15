/*
 * Grants a bought offer according to its concrete type: a reward for the offers about
 * advertisements, a flag for the time scale, or the goods of a product pack. Process picks the
 * branch and waits for it to finish, with EndInterstitials and GrantPack doing the longer ones.
 */
#include "Game/Store/Offers/OfferProcessor.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Purchasing/BoughtProduct.h"
#include "Game/Store/Purchasing/ProductProcessor.h"

namespace store {

ENGINE_REGISTER(OfferProcessor)

engine::Routine OfferProcessor::Process(OfferPtr offer) {
    boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
    // A null offer, or one of another type, matches no cast and grants nothing.
    if (const auto* noAds = dynamic_cast<const NoAdsOffer*>(offer.get())) {
        // Set first, so that the ApplyChanges inside EndInterstitials covers this change too.
        advertising.SetRewardForAdWatch(noAds->Config().watchAdReward);
        co_await EndInterstitials(_rewardFactory.CreateRewardFromData(noAds->Config().oneTimeReward));
    } else if (const auto* removeForcedAds = dynamic_cast<const RemoveForcedAdsOffer*>(offer.get())) {
        co_await EndInterstitials(_rewardFactory.CreateSkipitsReward(removeForcedAds->Config().skipitsCount));
    } else if (dynamic_cast<const TimeScaleOffer*>(offer.get())) {
        advertising.SetTimeScalePurchased();
        co_await advertising.ApplyChanges();
    } else if (const auto* pack = dynamic_cast<const ProductPackOffer*>(offer.get())) {
        co_await GrantPack(pack->ProductData);
    }
}

engine::Routine OfferProcessor::EndInterstitials(rewards::RewardPtr gift) {
    boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
    // Interstitials are switched off before the gift is collected, so an error in collecting does
    // not keep them on.
    advertising.SetInterstitialAdEnabled(false);
    co_await advertising.ApplyChanges();
    co_await rewardProcessor->CollectAndSave({gift}, rewards::RewardSource::Offer);
}

// The pointer is taken by value so that the product outlives both waits. The purchase is counted
// after collecting, and not at all if that throws.
engine::Routine OfferProcessor::GrantPack(std::shared_ptr<const SingleProductData> productData) {
    co_await productProcessor->Collect(productData);
    co_await quests::StatisticsTracker::OnAnyProductBuy(ToBoughtProduct(*productData));
}

}  // namespace store
