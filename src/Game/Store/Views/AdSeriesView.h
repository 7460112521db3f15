#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Template.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Views/AdButtonView.h"

namespace ui {
class Button;
}

namespace store {

class AdSliderView;
class ProductIconsConfig;
class ProductItemView;

enum class AdSeriesState { Free = 0, Timer = 1, CanWatchAd = 2, MainRewardAvailable = 3 };

/// Shows the ad series: what its next step gives, how far the player has come, and the chest at the end.
class AdSeriesView final : public engine::Component {
public:
    /// The series needs at least one step.
    void Initialize(store::AdSeriesModel model, int viewCount);
    void SetAdViews(int viewCount);
    void SetState(AdSeriesState state);
    void SetTimerText(const std::string& text) { adButtonView->SetTimerText(text); }

    /// Has no steps until initialised.
    const store::AdSeriesModel& AdSeriesModel() const { return _model; }
    AdSeriesState ViewState() const { return _viewState; }
    int ViewCount() const { return _viewCount; }
    /// The wait before the next step, from the one before it.
    std::chrono::seconds GetDelay() const { return _model.NextProduct(_viewCount)->FirstPurchaseDelay(); }
    /// The state for the current step once its wait is over.
    AdSeriesState GetAvailableStateFromProduct() const;

    // For the two buttons.
    void ViewAdTap() { OnViewAdTapEvent.Raise(_currentSingleProductData); }
    void OnGetRewardTap() { OnGetRewardTapEvent.Raise(_model.Reward); }

    engine::Event<SingleProductPtr> OnViewAdTapEvent;
    engine::Event<SingleProductPtr> OnGetRewardTapEvent;

private:
    void SetupProduct(const SingleProductPtr& product);
    void SetProducts(engine::Ref<engine::SceneObject> container, const SingleProductData& product);

    engine::Template<ProductItemView> resourceViewPrefab;
    engine::Template<ProductItemView> chestViewPrefab;
    engine::Ref<engine::SceneObject> adProductsContainer;
    engine::Ref<engine::SceneObject> superChestContainer;
    engine::Ref<ui::Button> mainRewardButton;
    engine::Ref<ui::Button> adButton;
    engine::Ref<AdButtonView> adButtonView;
    engine::Ref<AdSliderView> adSliderView;
    engine::Ref<ProductIconsConfig> iconsConfig;
    std::vector<engine::Ref<common::AbstractSwitcher>> canCollectMainRewardSwitchers;

    store::AdSeriesModel _model;
    SingleProductPtr _currentSingleProductData;
    AdSeriesState _viewState = AdSeriesState::Free;
    int _viewCount = 0;

    ENGINE_FIELDS(AdSeriesView, resourceViewPrefab, chestViewPrefab, adProductsContainer, superChestContainer,
                  mainRewardButton, adButton, adButtonView, adSliderView, iconsConfig,
                  canCollectMainRewardSwitchers)
};

}  // namespace store
