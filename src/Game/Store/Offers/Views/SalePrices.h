#pragma once

#include "Engine/Scene/Component.h"

namespace store {

struct Price;
class PriceView;

/// An offer's price beside its price before the discount.
class SalePrices final : public engine::Component {
public:
    void Show(const Price& price);

private:
    engine::Ref<PriceView> priceView;
    engine::Ref<PriceView> salePriceView;

    ENGINE_FIELDS(SalePrices, priceView, salePriceView)
};

}  // namespace store
