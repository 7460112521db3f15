#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace store {

class ProductIconsConfig;
class ProductItem;

/// The picture and the count of one item of a product.
class ProductItemView final : public engine::Component {
public:
    void Initialize(const engine::Sprite& image, int count);
    void Initialize(const ProductItem& item, const ProductIconsConfig& icons);

private:
    engine::Ref<ui::Text> countField;
    engine::Ref<ui::Image> imageField;

    ENGINE_FIELDS(ProductItemView, countField, imageField)
};

}  // namespace store
