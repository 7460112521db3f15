#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/Timer.h"
#include "Game/Store/Catalog/ProductData.h"

namespace flow {
class MainScreenLoader;
}

namespace tutorial {
class ScenarioConfig;
}

namespace ui {
class Popup;
}

namespace store {

class AdPlacementsConfig;
class AdSeriesSectionView;
class DailyOfferSection;
class GemBundleOfferSection;
class GemBundlePurchase;
class OfferBundleController;
class OfferPurchase;
class OffersSectionView;
class ProductProcessor;
class ProductProvider;
class PurchaseProcessor;
class SingleOfferBundle;
class StoreSectionView;
class SurpriseView;
struct PurchaseResult;

/// Runs the shop page: fills its sections, turns a tap into a payment, and records and grants every product
/// that has been paid for, wherever it was bought. It stays active while the page is hidden.
class StoreController final : public engine::Component {
public:
    /// Buys a product by its own payment method, asking first where its section wants that. Ignored while
    /// another purchase is pending.
    void OnProductTap(const ProductPtr& product);
    void ShowAdWindow(const ProductDataBase& product, const std::string& placement);
    /// Brings the page's timers and limits up to date; it runs by itself once a second.
    void Refresh();
    void OnPageOpen();

    /// For the tab's badge: the free products that wait, and one for the ad series.
    int GetNotificationCount() const;
    bool IsAdSeriesAvailable(const AdSeriesModel& model) const;

    /// An ordinary product has been granted.
    engine::Event<> OnPurchaseFinished;
    engine::Event<bool> OnStoreInitialized;

private:
    static constexpr float RefreshFrequencySeconds = 1;

    void FirstUpdate() override;
    void Update() override { _timer.Update(); }

    std::vector<engine::Ref<StoreSectionView>> ProductSections() const;
    void Subscribe();
    void SubscribeToOffers();
    void Initialize();
    void InitializeOffers();
    void LiftDailyLimits();
    void CreateSurprise();

    void BeginPurchase(const ProductPtr& product);
    bool IsTutorialProduct(const ProductDataBase& product) const;
    void AskToConfirm(const ProductDataBase& product);
    void OnPurchaseAcceptEvent() { OnPurchaseAccept(true); }
    void OnPurchaseAccept(bool needShowHover);
    void OnPurchaseCancel();
    void HideConfirmation();
    void NavigateToAnotherPaymentMethod(boot::PaymentMethod previewPaymentMethod) const;
    void ShowMessage(const std::string& title, const std::string& text) const;

    SingleProductPtr GetProduct(const std::string& productId) const;
    void OnPurchaseComplete(const PurchaseResult& result);
    engine::Routine OnPurchaseCompleteRoutine(SingleProductPtr product);
    engine::Routine CompletePurchaseRoutine(SingleProductPtr product);

    void OnAdComplete(const std::string& productId, bool success, const std::string& error);
    void ProcessWatchedAd(const std::string& productId);
    engine::Routine AdViewPurchaseRoutine(SingleProductPtr product);
    void OnAdSeriesWatchAdTap(const SingleProductPtr& product);
    void OnAdSeriesGetRewardTap(const SingleProductPtr& product);
    void ProcessAdSeries(const SingleProductPtr& product);
    engine::Routine CompleteAdSeriesPurchase(std::string seriesId, int viewCount, SingleProductPtr product);

    void OnSurpriseCollected(const SingleProductPtr& product) { Start(CollectSurprise(product)); }
    engine::Routine CollectSurprise(SingleProductPtr product);

    std::vector<engine::Ref<SingleOfferBundle>> singleOfferBundles;
    std::vector<engine::Ref<OfferBundleController>> offerBundleSections;
    engine::Ref<DailyOfferSection> dailyOfferSection;
    engine::Ref<OffersSectionView> offersSectionView;
    engine::Ref<GemBundleOfferSection> gemBundleOfferSection;
    engine::Ref<StoreSectionView> goldSectionView;
    engine::Ref<StoreSectionView> gemsSectionView;
    engine::Ref<StoreSectionView> chestsSectionView;
    engine::Ref<StoreSectionView> blueprintsSectionView;
    engine::Ref<StoreSectionView> skipitsSectionView;
    engine::Ref<AdSeriesSectionView> adSeriesSectionView;
    engine::Ref<SurpriseView> surpriseView;
    engine::Ref<ProductProvider> productProvider;
    engine::Ref<ProductProcessor> productProcessor;
    engine::Ref<PurchaseProcessor> purchaseProcessor;
    engine::Ref<OfferPurchase> offerPurchase;
    engine::Ref<GemBundlePurchase> gemBundlePurchase;
    engine::Ref<engine::SceneObject> shadowHover;  // covers the screen while a confirmed purchase is paid
    std::string popup = "Message";
    std::string acceptPurchasePopup = "Confirm";
    engine::Ref<tutorial::ScenarioConfig>
        targetScenario;  // until it is complete, anchored products need no confirming
    engine::Ref<flow::MainScreenLoader> mainScreenLoader;
    engine::Ref<AdPlacementsConfig> adPlacementsConfig;

    common::Timer _timer{RefreshFrequencySeconds};
    ProductPtr _currentProductDataToPurchase;
    engine::Ref<ui::Popup> _currentPopup;

    ENGINE_FIELDS(StoreController, singleOfferBundles, offerBundleSections, dailyOfferSection,
                  offersSectionView, gemBundleOfferSection, offerPurchase, gemBundlePurchase, goldSectionView,
                  gemsSectionView, chestsSectionView, blueprintsSectionView, skipitsSectionView,
                  adSeriesSectionView, surpriseView, productProvider, productProcessor, purchaseProcessor,
                  shadowHover, popup, acceptPurchasePopup, targetScenario, mainScreenLoader,
                  adPlacementsConfig)
};

}  // namespace store
