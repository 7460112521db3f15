/*
 * Draws the current step of an ad series, the progress towards its end and the main reward. A view
 * count selects the step and then the state, and the state sets both buttons and the switchers.
 * SetAdViews reads the stored model, so Initialize has to come before it.
 */
#include "Game/Store/Views/AdSeriesView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Button.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/Views/AdSliderView.h"
#include "Game/Store/Views/ProductItemView.h"

namespace store {

ENGINE_REGISTER(AdSeriesView, &AdSeriesView::ViewAdTap, &AdSeriesView::OnGetRewardTap)

namespace {

AdButtonState ButtonStateOf(AdSeriesState state) {
    switch (state) {
        case AdSeriesState::Free:
            return AdButtonState::Free;
        case AdSeriesState::Timer:
            return AdButtonState::Timer;
        case AdSeriesState::CanWatchAd:
            return AdButtonState::WatchAd;
        // Once the main reward is ready there is no further ad to watch, so the ad button is
        // greyed while the reward button opens.
        case AdSeriesState::MainRewardAvailable:
            return AdButtonState::WatchAdDisabled;
    }
    throw engine::ArgumentOutOfRangeError("state");
}

}  // namespace

void AdSeriesView::Initialize(store::AdSeriesModel model, int viewCount) {
    _model = std::move(model);
    // The model must be stored before this call, which takes the target and the step from it.
    SetAdViews(viewCount);
    SetProducts(superChestContainer, *_model.Reward);
}

void AdSeriesView::SetAdViews(int viewCount) {
    _viewCount = viewCount;
    const int target = _model.TargetViewCount();
    // The index stops at the last step. With a target of 5, counts 0 to 4 select the step of that
    // index, and a count of 5 stays on index 4.
    SetupProduct(engine::At(_model.Products, std::min(viewCount, target - 1)));
    adSliderView->SetProgress(viewCount, target);
    // This must follow SetupProduct, because the available state is read from the step chosen
    // there.
    SetState(viewCount < target ? GetAvailableStateFromProduct() : AdSeriesState::MainRewardAvailable);
}

void AdSeriesView::SetState(AdSeriesState state) {
    const bool isRewardReady = state == AdSeriesState::MainRewardAvailable;
    adButtonView->SetState(ButtonStateOf(state));
    adButton->SetInteractable(state == AdSeriesState::Free || state == AdSeriesState::CanWatchAd);
    mainRewardButton->SetInteractable(isRewardReady);
    common::SwitchAll(canCollectMainRewardSwitchers, isRewardReady);
    _viewState = state;
}

AdSeriesState AdSeriesView::GetAvailableStateFromProduct() const {
    // A payment method other than Free is treated as an ad to watch.
    const bool isFree = _currentSingleProductData->Price.PaymentMethod == boot::PaymentMethod::Free;
    return isFree ? AdSeriesState::Free : AdSeriesState::CanWatchAd;
}

void AdSeriesView::SetupProduct(const SingleProductPtr& product) {
    _currentSingleProductData = product;
    SetProducts(adProductsContainer, *product);
}

void AdSeriesView::SetProducts(engine::Ref<engine::SceneObject> container, const SingleProductData& product) {
    // Old item views go first, so a repeated call replaces them instead of adding to them.
    container->DestroyChildren();
    for (const auto& item : product.Items) {
        const auto& prefab =
            item->GetProductType() == ProductType::Chest ? chestViewPrefab : resourceViewPrefab;
        prefab.Instantiate(container)->Initialize(*item, *iconsConfig);
    }
}

}  // namespace store
