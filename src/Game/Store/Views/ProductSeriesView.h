#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Store/Views/ProductViewBase.h"

namespace store {

class DailyLimitSingleProductView;

/// The card of a series: it shows, and sells, the first product whose daily limit is not used up, or else the
/// last.
class ProductSeriesView final : public ProductViewBase {
public:
    void Initialize(const ProductPtr& productData) override;
    void SetState(ProductViewState state) override;
    void SetTimerText(const std::string& text) override;
    void SetAdViews(int currentValue, int targetValue) override;
    ProductViewState GetState() const override;
    void Refresh() override;

private:
    SingleProductPtr GetActualProduct() const;
    void CreateView(const SingleProductPtr& productData);
    void SetupView(const SingleProductData& product);

    engine::Ref<engine::SceneObject> container;
    engine::Template<DailyLimitSingleProductView> viewPrefab;
    SeriesProductPtr _seriesProductData;
    engine::Ref<DailyLimitSingleProductView> _currentView;
    ProductViewState _currentState = ProductViewState::Price;  // as the section last set it

    ENGINE_FIELDS(ProductSeriesView, container, viewPrefab)
};

}  // namespace store
