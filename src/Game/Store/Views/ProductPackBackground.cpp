/*
 * Chooses a card's background sprite from how its product is paid for and which state the card is
 * in.
 */
#include "Game/Store/Views/ProductPackBackground.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Ui/Image.h"

namespace store {

ENGINE_REGISTER(ProductPackBackground)

void ProductPackBackground::UpdateState(boot::PaymentMethod paymentMethod, ProductViewState state) {
    const bool isFree =
        paymentMethod == boot::PaymentMethod::Free || paymentMethod == boot::PaymentMethod::AdView;
    const bool isTaken = state == ProductViewState::Timer || state == ProductViewState::Collected;
    // A collected card skips this check and gets the base sprite whatever its method. Otherwise a
    // method outside Free to AdView throws before the sprite is touched.
    if (state != ProductViewState::Collected &&
        (paymentMethod < boot::PaymentMethod::Free || paymentMethod > boot::PaymentMethod::AdView)) {
        throw engine::ArgumentOutOfRangeError("paymentMethod");
    }
    backgroundImage->SetSprite(isFree && !isTaken ? freeBackground : baseBackground);
}

}  // namespace store
