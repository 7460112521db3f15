/*
 * Connects the shop's sections to the purchase processor. A tap passes through BeginPurchase,
 * which pays at once, asks first, shows an ad or explains a refusal. Payment outcomes come back to
 * OnPurchaseComplete, which records and saves the purchase before one of three paths grants it.
 * Watched ads come back to OnAdComplete, which counts the view and then sends the product through
 * the same payment route. `_currentProductDataToPurchase` serves as the lock on taps: it is set
 * before confirming or paying and released by a cancel, an outcome or an error while the purchase
 * begins.
 */
#include "Game/Store/StoreController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Popup.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Flow/Windows/MainScreenLoader.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/GemBundles/GemBundleOfferSection.h"
#include "Game/Store/GemBundles/GemBundlePurchase.h"
#include "Game/Store/Offers/DailyOfferSection.h"
#include "Game/Store/Offers/OfferBundleController.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/Offers/OffersSectionView.h"
#include "Game/Store/Offers/SingleOfferBundle.h"
#include "Game/Store/Purchasing/BoughtProduct.h"
#include "Game/Store/Purchasing/ProductProcessor.h"
#include "Game/Store/Purchasing/PurchaseProcessor.h"
#include "Game/Store/Purchasing/PurchaseTimes.h"
#include "Game/Store/Views/AdSeriesSectionView.h"
#include "Game/Store/Views/StoreSectionView.h"
#include "Game/Store/Views/SurpriseView.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace store {

using boot::PaymentMethod;
using boot::StoreSectionType;

ENGINE_REGISTER(StoreController, &StoreController::OnPageOpen)

namespace {

boot::ProductsModel& Products() {
    return boot::GameDataService::Instance().Products();
}

// Products from these four sections are paid for without a popup; every other section asks first,
// unless the product is free or belongs to an unfinished tutorial.
bool NeedsConfirmation(StoreSectionType section) {
    using enum StoreSectionType;
    return section != Gems && section != GemBundleChest && section != CustomBundleFiat && section != Skipits;
}

// Ad series products are left out because GetNotificationCount adds the whole series as one. A
// free product counts only once its wait is over.
bool CountsForBadge(const SingleProductData& product) {
    using enum StoreSectionType;
    const StoreSectionType section = product.SectionType;
    return product.Price.PaymentMethod == PaymentMethod::Free && section != Undefined &&
           section != AdSeries && section != Offers &&
           PurchaseProcessor::CanPurchase(product, PaymentMethod::Free);
}

}  // namespace

void StoreController::FirstUpdate() {
    try {
        // The handlers are in place before the sections are filled, so an event raised during
        // Initialize is not missed.
        Subscribe();
        SubscribeToOffers();
        _timer.Restart();
        // A throw part way skips the remaining steps, including OnStoreInitialized. The catch logs
        // it and the page goes on with what has been filled.
        Initialize();
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
    }
    // A shop that is only half filled must not keep the player behind the loading cover.
    mainScreenLoader->NotifyReady();
}

std::vector<engine::Ref<StoreSectionView>> StoreController::ProductSections() const {
    return {goldSectionView, gemsSectionView, chestsSectionView, blueprintsSectionView, skipitsSectionView};
}

void StoreController::Subscribe() {
    purchaseProcessor->OnPurchaseComplete.Subscribe(this, &StoreController::OnPurchaseComplete);
    purchaseProcessor->OnAdvertisingComplete.Subscribe(this, &StoreController::OnAdComplete);
    for (const engine::Ref<StoreSectionView>& section : ProductSections()) {
        section->OnProductTap.Subscribe(this, &StoreController::OnProductTap);
    }
    surpriseView->OnSurpriseTap.Subscribe(this, &StoreController::OnSurpriseCollected);
    adSeriesSectionView->OnViewAdTapEvent.Subscribe(this, &StoreController::OnAdSeriesWatchAdTap);
    adSeriesSectionView->OnGetRewardTapEvent.Subscribe(this, &StoreController::OnAdSeriesGetRewardTap);
    _timer.OnTick.Subscribe(this, &StoreController::Refresh);
}

void StoreController::SubscribeToOffers() {
    auto& purchases = purchaseProcessor->OnPurchaseComplete;
    // The offer sections hear purchase outcomes straight from the processor, in addition to this
    // class's own handler.
    purchases.Subscribe(&*dailyOfferSection, &DailyOfferSection::OnPurchaseComplete);
    for (const engine::Ref<OfferBundleController>& section : offerBundleSections) {
        purchases.Subscribe(&*section, &OfferBundleController::OnPurchaseComplete);
    }
    for (const engine::Ref<SingleOfferBundle>& bundle : singleOfferBundles) {
        purchases.Subscribe(&*bundle, &SingleOfferBundle::OnPurchaseComplete);
        bundle->OnProductTap.Subscribe(this, &StoreController::OnProductTap);
    }
    gemBundleOfferSection->OnProductTap.Subscribe(this, &StoreController::OnProductTap);
    // Buying once more arrives as an ordinary tap, so it meets the same checks and the same lock
    // as the first purchase.
    gemBundlePurchase->PurchaseOneMoreTime.Subscribe(this, &StoreController::OnProductTap);
}

void StoreController::Initialize() {
    goldSectionView->Initialize(productProvider->GetGoldProducts());
    chestsSectionView->Initialize(productProvider->GetChestProducts());
    const AdSeriesModel adSeries = productProvider->CreateAdSeries();
    // Progress is kept under the id of the series, not under that of the product currently on
    // offer.
    adSeriesSectionView->Initialize(adSeries, Products().GetProductAdViewCount(adSeries.Id));
    gemBundleOfferSection->Initialize(productProvider->CreateGemBundleOffers());
    // This is started without being awaited, so the sections below are filled without waiting for
    // it to finish.
    Start(gemBundleOfferSection->ValidateAdTimerAndRefresh());
    blueprintsSectionView->Initialize(productProvider->GetBlueprintProducts());
    CreateSurprise();
    gemsSectionView->Owner().SetActive(true);
    gemsSectionView->Initialize(productProvider->GetGemProducts());
    skipitsSectionView->Owner().SetActive(true);
    skipitsSectionView->Initialize(productProvider->GetSkipitsProducts());
    InitializeOffers();

    // Limits are handled before the refresh, so that the cards are drawn from the updated counts.
    LiftDailyLimits();
    Refresh();  // or what has to wait could be bought until the first tick
    OnStoreInitialized.Raise(true);
}

void StoreController::InitializeOffers() {
    offersSectionView->Owner().SetActive(true);
    offersSectionView->Initialize();
    for (const engine::Ref<OfferBundleController>& section : offerBundleSections) {
        section->SetVisible(true);
        section->Initialize();
    }
    dailyOfferSection->SetSectionVisible(true);
    dailyOfferSection->Initialize();
    for (const engine::Ref<SingleOfferBundle>& bundle : singleOfferBundles) {
        bundle->Initialize();
    }
}

void StoreController::OnPageOpen() {
    if (offersSectionView->IsLive()) {
        offersSectionView->ResizeCarousel();
    }
}

void StoreController::LiftDailyLimits() {
    const SingleProductDailyLimitValidator validator;
    for (const auto& [id, product] : productProvider->Products()) {
        validator.Validate(*product);
    }
    Start(validator.ApplyChanges());
}

void StoreController::CreateSurprise() {
    const std::vector<SingleProductPtr> candidates = productProvider->GetSurpriseProducts();
    // Both parts add up: 5 minutes and 30 seconds make a wait of 330 seconds. The chrono types
    // convert themselves for the comparison with milliseconds.
    const auto delay = std::chrono::minutes(productProvider->SurpriseDelayMinutes()) +
                       std::chrono::seconds(productProvider->SurpriseDelaySeconds());
    const std::chrono::milliseconds elapsed(engine::Time::UtcNowMs() - Products().LeastSurpriseTime());
    // The check for an empty list also keeps Pick from being asked to choose from nothing. A wait
    // that has just been reached counts as over.
    if (candidates.empty() || elapsed < delay) {
        surpriseView->Hide();
    } else {
        surpriseView->Initialize(engine::GameRandom().Pick(candidates));
    }
}

void StoreController::Refresh() {
    goldSectionView->Refresh();
    gemsSectionView->Refresh();
    chestsSectionView->Refresh();
    adSeriesSectionView->UpdateTimer();
    offersSectionView->Refresh();
    gemBundleOfferSection->Refresh();
    blueprintsSectionView->Refresh();
    skipitsSectionView->Refresh();
    boot::MetaGameContext::Instance()->OfferPopup()->RefreshTimer();
    dailyOfferSection->Refresh();
    for (const engine::Ref<OfferBundleController>& section : offerBundleSections) {
        section->Refresh();
    }
}

int StoreController::GetNotificationCount() const {
    const auto freeProducts = std::ranges::count_if(
        productProvider->Products(), [](const auto& entry) { return CountsForBadge(*entry.second); });
    // Two free products that are ready and an available series give a badge of 3.
    return static_cast<int>(freeProducts) + (IsAdSeriesAvailable(productProvider->CreateAdSeries()) ? 1 : 0);
}

bool StoreController::IsAdSeriesAvailable(const AdSeriesModel& model) const {
    // This has to come first, because NextProduct below is dereferenced and an empty series has no
    // product to give.
    if (model.Products.empty()) {
        return false;
    }
    const auto elapsed = TimeSincePurchase(model.Id);
    // A series never started is available. Otherwise the wait is that of the next product, picked
    // by the views so far: if it asks for 30 minutes and the last step was 20 minutes ago, the
    // answer is false.
    return !elapsed ||
           *elapsed >= model.NextProduct(Products().GetProductAdViewCount(model.Id))->FirstPurchaseDelay();
}

void StoreController::OnProductTap(const ProductPtr& product) {
    // Taps made while a purchase is pending are dropped, not queued.
    if (_currentProductDataToPurchase) {
        return;
    }
    try {
        BeginPurchase(product);
    } catch (const std::exception& error) {
        // The lock may already be set when something throws, for instance while the popup is
        // built. Without this reset, every later tap would be ignored.
        _currentProductDataToPurchase = nullptr;
        engine::Log::Exception(error);
    }
}

void StoreController::ShowAdWindow(const ProductDataBase& product, const std::string& placement) {
    purchaseProcessor->ShowAd(product, placement);
}

void StoreController::BeginPurchase(const ProductPtr& product) {
    const PaymentMethod method = engine::Require(product, "product").Price.PaymentMethod;
    const bool canPurchase = PurchaseProcessor::CanPurchase(*product, method);
    // The two ad prices read the check in opposite ways. For a series, false means views are still
    // missing, so an ad is shown; for a single ad view, true means the limit leaves room for one.
    // Neither ad branch sets the lock here, as the processor has its own flag for a running ad.
    if (method == PaymentMethod::AdSeries && !canPurchase) {
        ShowAdWindow(*product, adPlacementsConfig->placementShopAdChest);
    } else if (method == PaymentMethod::AdView && canPurchase) {
        const bool isGemBundle = product->SectionType == StoreSectionType::GemBundleChest;
        ShowAdWindow(*product, isGemBundle ? adPlacementsConfig->shopGemBundleChest
                                           : adPlacementsConfig->placementShopAd);
    } else if (method == PaymentMethod::AdView) {
        ShowMessage("Not available yet", "Try again later.");
    } else if (!canPurchase) {
        NavigateToAnotherPaymentMethod(method);
    } else {
        // This must be set before OnPurchaseAccept, which returns without paying when nothing is
        // pending. It also blocks other taps while the popup waits for an answer.
        _currentProductDataToPurchase = product;
        if (method == PaymentMethod::Free || IsTutorialProduct(*product) ||
            !NeedsConfirmation(product->SectionType)) {
            OnPurchaseAccept(false);
        } else {
            AskToConfirm(*product);
        }
    }
}

bool StoreController::IsTutorialProduct(const ProductDataBase& product) const {
    return product.UiAnchor &&
           !boot::GameDataService::Instance().Player().IsScenarioComplete(targetScenario->scenarioId);
}

void StoreController::AskToConfirm(const ProductDataBase& product) {
    const std::string question = engine::Format(
        "Do you really want to buy <color=#FDC41EFF><b>{0}</b></color> for "
        "<color=#C773FFFF><b>{1}</b></color>?",
        product.Name, product.Price.GetFormattedPrice());
    const auto cancel = [this] { OnPurchaseCancel(); };
    const auto accept = [this] { OnPurchaseAcceptEvent(); };
    _currentPopup = ui::Popup::Create(acceptPurchasePopup);
    // Of the three actions, the first two cancel and only the last one pays.
    _currentPopup->SetTexts("Purchase", question).SetActions(this, {cancel, cancel, accept}).Show();
}

void StoreController::OnPurchaseAccept(bool needShowHover) {
    // An accept that comes after a cancel or an outcome finds nothing pending and pays nothing.
    if (!_currentProductDataToPurchase) {
        return;
    }
    engine::Guarded([&] {
        // The cover is set before the payment starts. If the outcome arrived within Start, the
        // reverse order would put the cover back after OnPurchaseComplete had removed it.
        shadowHover->SetActive(needShowHover);
        // The routine takes its own copy of the pointer, so it is unaffected when the outcome
        // clears the pending field.
        Start(purchaseProcessor->PurchaseRoutine(_currentProductDataToPurchase));
        HideConfirmation();
    });
}

void StoreController::OnPurchaseCancel() {
    shadowHover->SetActive(false);
    _currentProductDataToPurchase = nullptr;
    HideConfirmation();
}

void StoreController::HideConfirmation() {
    // The field is emptied before Hide is called, so if hiding leads back here, the second call
    // finds nothing to do.
    if (const engine::Ref<ui::Popup> confirmation = std::exchange(_currentPopup, {})) {
        confirmation->Hide();
    }
}

// BeginPurchase gets here only with Free, Gold or Gem: it handles refused ad prices itself, and
// CanPurchase never refuses Fiat.
void StoreController::NavigateToAnotherPaymentMethod(PaymentMethod previewPaymentMethod) const {
    switch (previewPaymentMethod) {
        case PaymentMethod::Free:
            return ShowMessage("Not available yet", "Try again later.");
        case PaymentMethod::Gold:
            return ShowMessage("Not enough Gold", "Buy more Gold in the store.");
        case PaymentMethod::Gem:
            return ShowMessage("Not enough Gems", "Buy more Gems in the store.");
        case PaymentMethod::Fiat:
            return ShowMessage("Exception", "Something wrong with payment");
        case PaymentMethod::AdSeries:
        case PaymentMethod::AdView:
            return ShowMessage("Ad is not available", "Try again later.");
    }
    throw engine::ArgumentOutOfRangeError("previewPaymentMethod");
}

void StoreController::ShowMessage(const std::string& title, const std::string& text) const {
    ui::Popup::Create(popup)->SetTexts(title, text).Show();
}

SingleProductPtr StoreController::GetProduct(const std::string& productId) const {
    if (const SingleProductPtr* product = productProvider->Products().Find(productId)) {
        return *product;
    }
    // An unknown id throws instead of giving null, so callers can use the result without a check.
    throw engine::KeyNotFoundError("Product is not exists: " + productId);
}

void StoreController::OnPurchaseComplete(const PurchaseResult& result) {
    // The lock is released outside the guarded block, so trouble in handling the outcome cannot
    // leave the shop deaf to taps.
    _currentProductDataToPurchase = nullptr;
    engine::Guarded([&] {
        shadowHover->SetActive(false);
        if (result.Success) {
            Start(OnPurchaseCompleteRoutine(GetProduct(result.ProductId)));
        } else {
            ShowMessage("Purchase Failed", result.Message);
        }
    });
}

engine::Routine StoreController::OnPurchaseCompleteRoutine(SingleProductPtr product) {
    // The purchase time is what TimeSincePurchase counts from, so the next wait starts here,
    // before the product is granted.
    Products().SetProductPurchaseTime(product->Id, engine::Time::UtcNowMs());
    // An empty limit compares as less than 0, so products without one are not counted, while a
    // limit of 3 adds to the count.
    if (product->DailyLimit >= 0) {
        Products().AddDailyPurchaseCount(product->Id);
    }
    // Only its card keeps a priced product to its limit, and taps are taken again from here on.
    engine::Guarded([this] { Refresh(); });
    // The record is saved before granting, so a grant that fails does not undo the wait or the
    // daily count.
    co_await Products().ApplyChanges();
    // The section decides who grants the product. Only the last path raises OnPurchaseFinished in
    // this class.
    if (product->SectionType == StoreSectionType::GemBundleChest) {
        co_await gemBundlePurchase->CompletePurchaseRoutine(product->Id);
    } else if (product->SectionType == StoreSectionType::Offers) {
        co_await offerPurchase->CompletePurchaseRoutine(product->Id);
    } else {
        co_await CompletePurchaseRoutine(product);
    }
    // This waits for the chosen path to finish, so whatever preferences it set are there to be
    // saved.
    boot::KeyValueDataPersister::SavePrefs();
}

engine::Routine StoreController::CompletePurchaseRoutine(SingleProductPtr product) {
    co_await productProcessor->Collect(product);
    co_await quests::StatisticsTracker::OnAnyProductBuy(ToBoughtProduct(*product));
    OnPurchaseFinished.Raise();
    // The earlier refresh ran before the grant; this one lets the sections show what the grant has
    // changed.
    Refresh();
}

void StoreController::OnAdComplete(const std::string& productId, bool success, const std::string& error) {
    _currentProductDataToPurchase = nullptr;
    try {
        if (success) {
            ProcessWatchedAd(productId);
        } else {
            ShowMessage("Ad Failed", "Failed to show ad with reason: " + error);
        }
    } catch (const std::exception& exception) {
        // Errors from looking up or processing the product end here, and the player gets a general
        // message in place of the exception's text.
        engine::Log::Exception(exception);
        ShowMessage("Ad Failed", "Something went wrong.");
    }
}

void StoreController::ProcessWatchedAd(const std::string& productId) {
    // The id is empty when the processor had no product noted for the ad. The throw is caught in
    // OnAdComplete.
    if (productId.empty()) {
        throw engine::ArgumentOutOfRangeError("productId");
    }
    const SingleProductPtr product = GetProduct(productId);
    switch (product->Price.PaymentMethod) {
        case PaymentMethod::AdSeries:
            ProcessAdSeries(product);
            break;
        case PaymentMethod::AdView:
            Start(AdViewPurchaseRoutine(product));
            break;
        default:
            throw engine::ArgumentOutOfRangeError("PaymentMethod");
    }
}

engine::Routine StoreController::AdViewPurchaseRoutine(SingleProductPtr product) {
    // The view is counted and saved before paying. With a limit of 3 and two views so far, this
    // stores 3, and CanPurchase refuses the next tap.
    Products().SetProductAdViewCount(product->Id,
                                     engine::SaturatingAdd(Products().GetProductAdViewCount(product->Id), 1));
    co_await Products().ApplyChanges();
    // A price in ads succeeds at once, so this leads back to OnPurchaseComplete, where the product
    // is recorded and granted.
    co_await purchaseProcessor->PurchaseRoutine(product);
}

void StoreController::OnAdSeriesWatchAdTap(const SingleProductPtr& product) {
    // A free step of the series needs no ad, yet it moves the progress on by one just as a watched
    // ad does.
    if (product->Price.PaymentMethod == PaymentMethod::Free) {
        ProcessAdSeries(product);
    } else {
        ShowAdWindow(*product, adPlacementsConfig->placementShopAdChest);
    }
}

void StoreController::OnAdSeriesGetRewardTap(const SingleProductPtr& product) {
    const AdSeriesModel& model = adSeriesSectionView->AdSeriesView().AdSeriesModel();
    // The closing reward may be taken one step short of the target, as the tap itself stands for
    // the last step: a target of 5 needs at least 4 views.
    if (Products().GetProductAdViewCount(model.Id) < model.TargetViewCount() - 1) {
        throw engine::ArgumentOutOfRangeError("currentViewCount");
    }
    // Storing 0 starts the series over from its first product.
    Start(CompleteAdSeriesPurchase(model.Id, 0, product));
}

void StoreController::ProcessAdSeries(const SingleProductPtr& product) {
    const AdSeriesModel& model = adSeriesSectionView->AdSeriesView().AdSeriesModel();
    const int viewCount = Products().GetProductAdViewCount(model.Id);
    // With a target of 5, a count of 4 becomes 5 and buys the product, while a count already at 5
    // changes nothing.
    if (viewCount < model.TargetViewCount()) {
        Start(CompleteAdSeriesPurchase(model.Id, viewCount + 1, product));
    }
}

engine::Routine StoreController::CompleteAdSeriesPurchase(std::string seriesId, int viewCount,
                                                          SingleProductPtr product) {
    Products().SetProductAdViewCount(seriesId, viewCount);
    // The time is stored under the id of the series, where IsAdSeriesAvailable looks for it. The
    // product's own time is set later, when its purchase completes.
    Products().SetProductPurchaseTime(seriesId, engine::Time::UtcNowMs());
    // The view is updated before the save is awaited, so the new progress does not wait for
    // storage.
    adSeriesSectionView->UpdateAdProgress(viewCount);
    adSeriesSectionView->UpdateTimer();
    co_await Products().ApplyChanges();
    co_await purchaseProcessor->PurchaseRoutine(product);
}

engine::Routine StoreController::CollectSurprise(SingleProductPtr product) {
    // The time is saved before the purchase begins, so the wait for the next surprise starts over
    // even if the player cancels.
    Products().SetSurpriseTime(engine::Time::UtcNowMs());
    co_await Products().ApplyChanges();
    OnProductTap(product);
    co_await quests::StatisticsTracker::OnSurpriseCollected();
}

}  // namespace store
