/*
 * Turns a price into an outcome that listeners hear through events. Payments in Gold or Gems spend
 * the balance and save it before success is raised, while the other prices raise success without
 * charging anything. The ad path runs apart from this: ShowAd leads to RequestAd, BeginAd stores
 * the product id in the player model, and the ad's callback ends in ApplyAdReward, which reads
 * that id back. `_isAdShowing` is held from BeginAd until that routine is nearly done.
 * PurchaseRoutine never calls CanPurchase, so callers have to check first.
 */
#include "Game/Store/Purchasing/PurchaseProcessor.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Game/Store/Purchasing/PurchaseTimes.h"

namespace store {

using boot::CurrencyType;
using boot::GameDataService;
using boot::PaymentMethod;
using common::Logger;

ENGINE_REGISTER(PurchaseProcessor)

namespace {

constexpr const char* AdNotAvailable = "Advertising is not available.";

// A balance equal to the price is enough: 50 Gems buy a product that costs 50.
bool CanAfford(CurrencyType currencyType, double value) {
    return GameDataService::Instance().PlayerResources().GetCurrencyBalance(currencyType) >= value;
}

}  // namespace

bool PurchaseProcessor::CanPurchase(const ProductDataBase& productDataModel, PaymentMethod paymentMethod) {
    const int adViews = GameDataService::Instance().Products().GetProductAdViewCount(productDataModel.Id);
    switch (paymentMethod) {
        case PaymentMethod::Free:
            return CheckFreePurchase(productDataModel);
        case PaymentMethod::Gold:
            return CanAfford(CurrencyType::Soft, productDataModel.Price.Value);
        case PaymentMethod::Gem:
            return CanAfford(CurrencyType::Hard, productDataModel.Price.Value);
        case PaymentMethod::Fiat:
            return true;
        case PaymentMethod::AdSeries:
            // The price is a number of views. At a price of 3, two views give false, which
            // StoreController takes as the cue to show another ad.
            return adViews >= productDataModel.Price.Value;
        case PaymentMethod::AdView:
            // Here the views count against the limit instead: with a limit of 3, counts 0 to 2
            // pass and 3 is refused. Without a limit it passes at any count.
            return !productDataModel.DailyLimit || adViews < *productDataModel.DailyLimit;
    }
    throw engine::ArgumentOutOfRangeError("paymentMethod");
}

bool PurchaseProcessor::CheckFreePurchase(const ProductDataBase& productDataModel) {
    const int purchaseCount =
        GameDataService::Instance().Products().GetDailyPurchaseCount(productDataModel.Id);
    // The wait is looked up by the daily purchase count, so it can differ from one purchase to the
    // next.
    const auto delay = productDataModel.GetPurchaseDelay(purchaseCount);
    const auto elapsed = TimeSincePurchase(productDataModel.Id);
    // A product never bought, or one without a delay, is free at once. Otherwise the boundary
    // counts as over: a delay of 4 hours passes at exactly 4 hours.
    return !elapsed || !delay || *elapsed >= *delay;
}

engine::Routine PurchaseProcessor::PurchaseRoutine(ProductPtr productDataModel) {
    co_await PurchaseRoutine(productDataModel->Price, productDataModel->Id);
}

// The arguments are taken by value because the coroutine can go on after the caller's own strings
// are gone.
engine::Routine PurchaseProcessor::PurchaseRoutine(Price price, std::string productId) {
    // The cast drops a fraction, so 99.9 would be charged as 99.
    const int value = static_cast<int>(price.Value);
    switch (price.PaymentMethod) {
        case PaymentMethod::Free:
            co_await FreePurchase(productId);
            break;
        case PaymentMethod::Gold:
            co_await InsidePurchaseRoutine(productId, CurrencyType::Soft, value);
            break;
        case PaymentMethod::Gem:
            co_await InsidePurchaseRoutine(productId, CurrencyType::Hard, value);
            break;
        case PaymentMethod::Fiat:
        case PaymentMethod::AdSeries:
        case PaymentMethod::AdView:
            AdPurchase(productId);
            break;
        default:
            throw engine::ArgumentOutOfRangeError("PaymentMethod");
    }
}

engine::Routine PurchaseProcessor::InsidePurchaseRoutine(std::string productId, CurrencyType currencyType,
                                                         int value) {
    // The balance can have fallen while the player was asked to confirm.
    if (!CanAfford(currencyType, value)) {
        OnPurchaseComplete.Raise(
            {false, productId, currencyType == CurrencyType::Soft ? "Not enough Gold." : "Not enough Gems."});
        co_return;
    }
    boot::PlayerResourcesModel& resources = GameDataService::Instance().PlayerResources();
    // The spend comes before ApplyChanges so that the save includes it, and success is raised last
    // because StoreController grants the product on hearing it.
    resources.SpendCurrency(currencyType, value);
    co_await resources.ApplyChanges();
    co_await quests::StatisticsTracker::OnCurrencyChanged(currencyType, value,
                                                          boot::CurrencyActionType::Spend);
    Logger::Send(common::InAppVirtualPurchaseEvent(productId, "InsidePurchase", 1,
                                                   engine::ToText(currencyType), value));
    Logger::Send(common::CurrentBalanceEvent(progressService->GetResources()));
    OnPurchaseComplete.Raise({true, productId, ""});
}

engine::Routine PurchaseProcessor::FreePurchase(std::string productId) {
    // Nothing is recorded here; the purchase time and daily count are set by StoreController once
    // it hears the success.
    co_await GameDataService::Instance().Products().ApplyChanges();
    OnPurchaseComplete.Raise({true, productId, ""});
}

void PurchaseProcessor::AdPurchase(const std::string& productId) {
    OnPurchaseComplete.Raise({true, productId, ""});
}

void PurchaseProcessor::ShowAd(const ProductDataBase& productData, const std::string& placement) {
    if (_isAdShowing) {
        return;
    }
    try {
        RequestAd(productData.Id, placement);
    } catch (const std::exception& error) {
        // A throw, such as the one for an empty id, is turned into a failed ad, so listeners still
        // get an outcome and the flag is cleared.
        Logger::LogException(error);
        AdPurchaseComplete(false, "");
    }
}

void PurchaseProcessor::RequestAd(const std::string& productId, const std::string& placement) {
    Logger::LogDebug(this, "ShowAd");
    if (productId.empty()) {
        throw engine::ArgumentOutOfRangeError("Id");
    }
    const engine::Ref<AdvertisingLauncher> launcher = AdvertisingLauncher::Instance();
    // Skip tickets are tried first, so they work even while the ad launcher is not initialized.
    if (RewardedSkipits::CanUseSkipits()) {
        Start(RewardedSkipits::UseSkipits(placement, BeginAd(productId)));
    } else if (!launcher->IsInitialized()) {
        Logger::LogDebug(this, "AdvertisingAgent is not initialized");
        // BeginAd has not run on this branch, so there is no flag or noted product to reset.
        OnPurchaseComplete.Raise({false, productId, "Advertising is not initialized."});
    } else if (!launcher->IsInitializedAndAvailable(AdvertisingType::Rewarded) ||
               !launcher->TryShowRewarded(placement, BeginAd(productId))) {
        // Either no ad was ready and BeginAd was never called, or it was called and the launcher
        // then declined. The shared ending resets the state in both cases.
        AdPurchaseComplete(false, AdNotAvailable);
    }
}

RewardedCallback PurchaseProcessor::BeginAd(const std::string& productId) {
    _isAdShowing = true;
    boot::PlayerModel& player = GameDataService::Instance().Player();
    // The callback brings only success and an error, so the product has to be remembered here for
    // ApplyAdReward.
    player.SetAdProduct(productId);
    Start(player.ApplyChanges());
    // The reference is tested when the ad ends, and an empty one makes the callback do nothing.
    return [self = engine::Ref(this)](bool success, const std::string& error) {
        if (self) {
            self->AdPurchaseComplete(success, error);
        }
    };
}

void PurchaseProcessor::AdPurchaseComplete(bool success, const std::string& error) {
    engine::Guarded([&] { Start(ApplyAdReward(success, error)); });
}

engine::Routine PurchaseProcessor::ApplyAdReward(bool success, std::string error) {
    Logger::LogDebug(this, engine::Format("Ad purchase complete: {0}", success));
    GameDataService& data = GameDataService::Instance();
    // The id has to be copied out before the next line clears it. It is empty if no product was
    // noted, as when no ad was available.
    const std::string productId = data.Player().CurrentProductToAdReward().value_or("");
    data.Player().SetAdProduct(std::nullopt);
    if (success) {
        data.Advertising().SetAdWatchTime();
        co_await data.Advertising().ApplyChanges();
        co_await AdWatchRewardHelper::TryApplyAdWatchReward();
    }
    co_await data.Player().ApplyChanges();
    // The flag drops before the event is raised, so a listener can start another ad from its
    // handler.
    _isAdShowing = false;
    OnAdvertisingComplete.Raise(productId, success, error);
}

}  // namespace store
