#pragma once

#include "Game/Store/Views/AdSeriesView.h"

namespace store {

/// The ad series' section of the shop page. It runs the wait between steps and passes the view's taps on.
class AdSeriesSectionView final : public engine::Component {
public:
    store::AdSeriesView& AdSeriesView() const { return *adSeriesView; }

    /// A series without steps hides the section.
    void Initialize(AdSeriesModel model, int viewCount);
    void UpdateAdProgress(int viewCount) { adSeriesView->SetAdViews(viewCount); }
    void Refresh() { UpdateTimer(); }
    void UpdateTimer();

    engine::Event<SingleProductPtr> OnViewAdTapEvent;
    engine::Event<SingleProductPtr> OnGetRewardTapEvent;

private:
    void WhenCreated() override;

    engine::Ref<store::AdSeriesView> adSeriesView;

    ENGINE_FIELDS(AdSeriesSectionView, adSeriesView)
};

}  // namespace store
