#pragma once

#include "Game/Store/Views/PriceView.h"

namespace store {

/// Makes a card stand out while its product can be had for nothing or for an ad.
class ProductPackBackground final : public engine::Component {
public:
    void UpdateState(boot::PaymentMethod paymentMethod, ProductViewState state);

private:
    engine::Ref<ui::Image> backgroundImage;
    engine::Sprite baseBackground;
    engine::Sprite freeBackground;

    ENGINE_FIELDS(ProductPackBackground, backgroundImage, baseBackground, freeBackground)
};

}  // namespace store
