// The cards that show one product each.
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Template.h"
#include "Game/Store/Views/ProductViewBase.h"

namespace store {

class DoubleValueView;
class ProductIconsConfig;
class ProductItemView;
class ProductPackBackground;

/// A card with a title and a price. It takes no taps while its timer runs.
class PricedProductView : public ProductViewBase {
public:
    // Also remembers the state, which Tap and GetState read later. The background follows along
    // once a product has been stored.
    void SetState(ProductViewState state) override;
    void SetTimerText(const std::string& text) override { priceView->SetTimerText(text); }
    void SetAdViews(int currentValue, int targetValue) override {
        priceView->SetAdViewCount(currentValue, targetValue);
    }
    ProductViewState GetState() const override { return _viewState; }
    void Refresh() override { priceView->Refresh(); }
    // Needs a stored product, so Initialize must have run before the first tap.
    void Tap() override;

protected:
    // Stores the product that Tap will raise. Both Initialize methods call it before they build
    // their item views.
    void ShowTitleAndPrice(const SingleProductPtr& product);
    // SetState asks this whenever the card has a collected icon, so each kind of card decides for
    // itself which states count as taken.
    virtual bool ShowsCollectedIcon(ProductViewState state) const = 0;

    // Protected because the subclasses pass it to the item views they fill.
    engine::Ref<ProductIconsConfig> iconsConfig;

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<PriceView> priceView;
    engine::OptionalRef<ProductPackBackground> background;
    engine::OptionalRef<engine::SceneObject> collectedIcon;
    // Matches a card that can be tapped, until SetState says otherwise.
    ProductViewState _viewState = ProductViewState::Price;

    ENGINE_FIELDS(PricedProductView, titleField, iconsConfig, priceView, background, collectedIcon)
};

/// Shows a product's first item, large.
class SingleProductView : public PricedProductView {
public:
    void Initialize(const ProductPtr& productData) override;

private:
    // A product waiting for its return has been taken already, so Timer shows the icon just as
    // Collected does.
    bool ShowsCollectedIcon(ProductViewState state) const override {
        return state == ProductViewState::Timer || state == ProductViewState::Collected;
    }

    engine::Ref<ProductItemView> productItemView;
    // Optional: a card without it ignores the product's best choice flag.
    engine::OptionalRef<engine::SceneObject> bestChoiceIcon;

    ENGINE_FIELDS(SingleProductView, productItemView, bestChoiceIcon)
};

/// Also says how many purchases are left today, and whether the amount is doubled.
class DailyLimitSingleProductView final : public SingleProductView {
public:
    // Takes the number already bought, not the number left; the label shows the difference.
    void SetDailyLimit(int purchaseCount, int dailyLimit);
    // Forwards to the double value view and leaves the card's product and state untouched.
    void SetValue(int baseValue, bool isDoubleValue);

private:
    engine::Ref<ui::Text> dailyLimitField;
    engine::Ref<engine::SceneObject> dailyLimitContainer;
    engine::Ref<DoubleValueView> doubleValueView;
    engine::Color dailyLimitRedText;
    engine::Color dailyLimitWhiteText;
    // {0} takes the colour's digits, {1} the purchases left and {2} the limit. A replacement text
    // must keep this order of meaning.
    std::string dailyLimitTemplate = "Daily limit: <color=#{0}>{1}/{2}</color>";

    ENGINE_FIELDS(DailyLimitSingleProductView, dailyLimitField, dailyLimitContainer, doubleValueView,
                  dailyLimitRedText, dailyLimitWhiteText, dailyLimitTemplate)
};

/// Shows all of a product's items.
class ProductPackView final : public PricedProductView {
public:
    void Initialize(const ProductPtr& productData) override;

private:
    // Unlike the single card, a pack in the Collected state shows no icon.
    bool ShowsCollectedIcon(ProductViewState state) const override {
        return state == ProductViewState::Timer;
    }

    engine::Template<ProductItemView> productItemViewPrefab;
    // Emptied at each Initialize, so anything else placed in it would be lost.
    engine::Ref<engine::SceneObject> itemsContainer;

    ENGINE_FIELDS(ProductPackView, productItemViewPrefab, itemsContainer)
};

}  // namespace store
