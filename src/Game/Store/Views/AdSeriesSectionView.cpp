/*
 * Hides the shop section of an empty series, and otherwise hands the model to the inner view.
 * UpdateTimer compares the time since the last purchase with the step's delay and moves the view
 * into or out of its Timer state. Taps from the inner view are raised again as this section's own
 * events.
 */
#include "Game/Store/Views/AdSeriesSectionView.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Purchasing/PurchaseTimes.h"

namespace store {

ENGINE_REGISTER(AdSeriesSectionView)

void AdSeriesSectionView::Initialize(AdSeriesModel model, int viewCount) {
    const bool hasSteps = !model.Products.empty();
    Owner().SetActive(hasSteps);
    if (hasSteps) {
        adSeriesView->Initialize(std::move(model), viewCount);
    }
}

void AdSeriesSectionView::UpdateTimer() {
    const AdSeriesModel& model = adSeriesView->AdSeriesModel();
    const auto elapsed = TimeSincePurchase(model.Id);
    if (model.Products.empty() || !elapsed) {
        return;
    }
    const AdSeriesState state = adSeriesView->ViewState();
    // With a delay of 60 seconds, 60 elapsed seconds leave 0 and still count as waiting; a
    // negative remainder ends the wait.
    if (const auto left = adSeriesView->GetDelay() - *elapsed; left.count() >= 0) {
        // A main reward that is ready keeps its state, so a running delay cannot lock it again.
        if (state != AdSeriesState::Timer && state != AdSeriesState::MainRewardAvailable) {
            adSeriesView->SetState(AdSeriesState::Timer);
        }
        adSeriesView->SetTimerText(TimerText(left));
    } else if (state == AdSeriesState::Timer) {
        adSeriesView->SetState(adSeriesView->GetAvailableStateFromProduct());
    }
}

void AdSeriesSectionView::WhenCreated() {
    adSeriesView->OnViewAdTapEvent.Subscribe(
        this, [this](const SingleProductPtr& step) { OnViewAdTapEvent.Raise(step); });
    adSeriesView->OnGetRewardTapEvent.Subscribe(
        this, [this](const SingleProductPtr& reward) { OnGetRewardTapEvent.Raise(reward); });
}

}  // namespace store
