/*
 * Looks up the picture for a way to pay by a linear search, and treats a missing entry as normal,
 * not as an error.
 */
#include "Game/Store/Catalog/ProductIconsConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace store {

ENGINE_REGISTER(ProductIconsConfig)

engine::Sprite ProductIconsConfig::TryGetIconForPaymentMethod(boot::PaymentMethod paymentMethod) const {
    const PaymentMethodIcon* icon =
        engine::FindIf(currencyIcons, [&](const auto& entry) { return entry.type == paymentMethod; });
    return icon ? icon->sprite : engine::Sprite();
}

}  // namespace store
