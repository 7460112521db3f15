#pragma once

#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace store {

struct Price;
class ProductIconsConfig;

/// A price with its currency's picture and, for a sale, the old price.
class SimplePriceView final : public engine::Component {
public:
    /// The picture and the old price may be empty.
    void Setup(const std::string& price, const engine::Sprite& currencyIcon, const std::string& salePrice);

private:
    engine::Ref<ui::Text> priceTextField;
    engine::Ref<ui::Text> saleTextField;
    engine::Ref<ui::Image> currencyIconField;
    engine::Ref<engine::SceneObject> saleLine;  // holds the old price and crosses it out

    ENGINE_FIELDS(SimplePriceView, priceTextField, saleTextField, currencyIconField, saleLine)
};

/// A button's title over such a price.
class PriceButtonView final : public engine::Component {
public:
    void Setup(const std::string& title, const Price& price, const std::string& salePrice);

private:
    engine::Ref<ui::Text> titleTextField;
    engine::Ref<SimplePriceView> priceView;
    engine::Ref<ProductIconsConfig> productIconsConfig;

    ENGINE_FIELDS(PriceButtonView, titleTextField, priceView, productIconsConfig)
};

}  // namespace store
