#pragma once

#include <optional>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/Price.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace store {

class AdSliderView;

enum class ProductViewState { Price = 0, Timer = 1, AdCounter = 2, Collected = 3 };

/// What a product's button says: its price, the time until it returns, or the ads watched for it.
class PriceView final : public engine::Component {
public:
    void SetPrice(const Price& price);
    void SetState(ProductViewState state);
    void SetCurrencyIcon(boot::PaymentMethod paymentMethod);
    void SetTimerText(const std::string& text);
    void SetAdViewCount(int current, int target);
    /// An ad's icon turns into a skip ticket while the player has one.
    void Refresh();

private:
    engine::Sprite IconOf(boot::PaymentMethod paymentMethod) const;

    engine::Ref<ui::Text> priceField;
    engine::Ref<ui::Text> timerField;
    engine::Ref<engine::SceneObject> timerBlock;
    engine::Ref<engine::SceneObject> priceBlock;
    engine::Ref<ui::Image> currencyImage;
    engine::Sprite goldIcon;
    engine::Sprite gemIcon;
    engine::Sprite adIcon;
    engine::Sprite skipitsIcon;
    engine::Ref<AdSliderView> adSliderView;
    std::optional<Price> _price;

    ENGINE_FIELDS(PriceView, priceField, timerField, timerBlock, priceBlock, currencyImage, goldIcon, gemIcon,
                  adIcon, skipitsIcon, adSliderView)
};

}  // namespace store
