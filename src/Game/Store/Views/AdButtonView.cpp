/*
 * Turns one state value into the whole look of an ad button: which of three blocks is visible,
 * which sprite the button has and how its switchers stand.
 */
#include "Game/Store/Views/AdButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace store {

ENGINE_REGISTER(WatchAdButtonStateView)
ENGINE_REGISTER(AdButtonView)

void WatchAdButtonStateView::SetActive(bool active) {
    adIconFiled->SetSprite(active ? adIconActive : adIconDisabled);
    watchTextField->SetColor(active ? engine::Color{1, 1, 1, 1} : disabledTextColor);
}

void AdButtonView::SetState(AdButtonState state) {
    // The check relies on Free being the first enumerator and WatchAdDisabled the last, so a new
    // state must lie between them or move these bounds.
    if (state < AdButtonState::Free || state > AdButtonState::WatchAdDisabled) {
        throw engine::ArgumentOutOfRangeError("state");
    }
    const bool isInteractable = state == AdButtonState::Free || state == AdButtonState::WatchAd;
    // WatchAdDisabled counts as an ad state but not as an interactable one, so its block stays
    // visible and is drawn greyed.
    const bool isAd = state == AdButtonState::WatchAd || state == AdButtonState::WatchAdDisabled;
    freeBlock->SetActive(state == AdButtonState::Free);
    timerBlock->SetActive(state == AdButtonState::Timer);
    watchAdBlock->SetActive(isAd);
    if (isAd) {
        watchAdButtonStateView->SetActive(isInteractable);
    }
    buttonImageField->SetSprite(isInteractable ? buttonActive : buttonDisabled);
    common::SwitchAll(interactableSwitchers, isInteractable);
}

void AdButtonView::SetTimerText(const std::string& text) {
    timerField->SetText(text);
}

}  // namespace store
