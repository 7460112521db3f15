/*
 * Fills in the picture and count of a product item: the overload that takes an item looks up its
 * sprite through the icons config, then hands on to the other.
 */
#include "Game/Store/Views/ProductItemView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Catalog/ProductItems.h"

namespace store {

ENGINE_REGISTER(ProductItemView)

void ProductItemView::Initialize(const engine::Sprite& image, int count) {
    imageField->SetSprite(image);
    countField->SetText(std::to_string(count));
}

void ProductItemView::Initialize(const ProductItem& item, const ProductIconsConfig& icons) {
    Initialize(item.GetProductImage(icons), item.Count);
}

}  // namespace store
