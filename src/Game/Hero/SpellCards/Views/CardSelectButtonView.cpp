/*
 * Sets a button's picture and its response to input from the same flag, so that the two cannot
 * drift apart here.
 */
#include "Game/Hero/SpellCards/Views/CardSelectButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace hero {

ENGINE_REGISTER(CardSelectButtonView)

void CardSelectButtonView::SetInteractable(bool isInteractable) {
    buttonImage->SetSprite(isInteractable ? activeButtonSprite : disabledButtonSprite);
    button->SetInteractable(isInteractable);
}

}  // namespace hero
