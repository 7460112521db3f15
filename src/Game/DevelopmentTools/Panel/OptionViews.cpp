/*
 * Implements the rows as thin views that know nothing of the cheats behind them. Initialize fills
 * in the texts and the first value, and later input is passed on through the row's public event to
 * whoever subscribed. The toggle and slider rows listen to their own control from WhenCreated on.
 */
#include "Game/DevelopmentTools/Panel/OptionViews.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"

namespace devtools {

// The toggle row lists no method, as it hears its control through the subscription made in
// WhenCreated.
ENGINE_REGISTER(ButtonOptionView, &ButtonOptionView::OnTap)
ENGINE_REGISTER(ToggleOptionView)
ENGINE_REGISTER(SliderOptionView, &SliderOptionView::OnAddTap, &SliderOptionView::OnRemoveTap)
ENGINE_REGISTER(SpellOptionView, &SpellOptionView::OnUnlockButtonTap)

void ButtonOptionView::ChangeTexts(std::string title, std::string text) {
    titleText->SetText(std::move(title));
    buttonText->SetText(std::move(text));
}

void ToggleOptionView::WhenCreated() {
    toggle->changed.Subscribe(this, [this](bool isOn) { OnToggleValueChanged.Raise(isOn); });
}

// GdView subscribes only after this call, so a change raised by SetOn here would not reach the
// panel's handler.
void ToggleOptionView::Initialize(std::string title, bool isOn) {
    titleText->SetText(std::move(title));
    toggle->SetOn(isOn);
}

void SliderOptionView::WhenCreated() {
    slider->changed.Subscribe(this, &SliderOptionView::OnValueChanged);
}

void SliderOptionView::Initialize(std::string title, float currentValue, float maxValue, float minValue,
                                  bool wholeNumbers) {
    titleText->SetText(std::move(title));
    // Mode and range come before the value, so that it is set against the new range and not the
    // template's.
    slider->SetWholeNumbers(wholeNumbers);
    slider->SetRange(minValue, maxValue);
    slider->SetValueWithoutNotice(currentValue);
    // The value was set without notice, so the label has to be written by hand.
    OnValueChanged();
}

void SliderOptionView::SetupGreenButton(std::string text, bool isActive) {
    greenButtonText->SetText(std::move(text));
    greenButton->SetActive(isActive);
}

void SliderOptionView::SetupRedButton(std::string text, bool isActive) {
    redButtonText->SetText(std::move(text));
    redButton->SetActive(isActive);
}

void SliderOptionView::OnAddTap() {
    OnOptionAddTap.Raise(slider->Value());
}

// Passes the same positive value as OnAddTap; taking it away is up to the subscriber.
void SliderOptionView::OnRemoveTap() {
    OnOptionRemoveTap.Raise(slider->Value());
}

void SliderOptionView::OnValueChanged() {
    // Whole numbers are shown as "7", others with two decimals, so 0.5 becomes "0.50".
    const float value = slider->Value();
    valueText->SetText(slider->WholeNumbers() ? std::to_string(static_cast<int>(value))
                                              : fmt::format("{:.2f}", value));
}

void SpellOptionView::Initialize(std::string spellName, boot::SpellId spellId, bool isUnlocked) {
    _spellName = std::move(spellName);
    _spellId = spellId;
    _isUnlocked = isUnlocked;
    RefreshTitle();
}

// The title changes at once, without waiting for the unlock to finish. The state is set first
// because RefreshTitle reads it.
void SpellOptionView::OnUnlockButtonTap() {
    _isUnlocked = true;
    RefreshTitle();
    OnUnlockTap.Raise(_spellId);
}

// Built from the bare name each time, so a repeated tap does not add the suffix twice.
void SpellOptionView::RefreshTitle() {
    titleText->SetText(_isUnlocked ? _spellName + " - Unlocked" : _spellName);
}

}  // namespace devtools
