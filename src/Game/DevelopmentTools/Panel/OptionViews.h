// The four kinds of row that the game-design panel is made of.
#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace ui {
// Declarations are enough for the references below; the .cpp includes the full types.
class Slider;
class Text;
class Toggle;
}  // namespace ui

namespace devtools {

// A title beside one button, whose event carries no value.
class ButtonOptionView final : public engine::Component {
public:
    void Initialize(std::string title, std::string text) { ChangeTexts(std::move(title), std::move(text)); }
    // Replaces both texts, and can also be called later to relabel the row.
    void ChangeTexts(std::string title, std::string text);
    void OnTap() { OnButtonTap.Raise(); }

    engine::Event<> OnButtonTap;

private:
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> buttonText;

    ENGINE_FIELDS(ButtonOptionView, titleText, buttonText)
};

// Unlike the slider, it reports a change at once, with no button to confirm it.
class ToggleOptionView final : public engine::Component {
public:
    void Initialize(std::string title, bool isOn);

    // Carries the new state.
    engine::Event<bool> OnToggleValueChanged;

private:
    void WhenCreated() override;

    engine::Ref<ui::Toggle> toggle;
    engine::Ref<ui::Text> titleText;

    ENGINE_FIELDS(ToggleOptionView, toggle, titleText)
};

/// A slider whose value only counts once the green or the red button is tapped.
class SliderOptionView final : public engine::Component {
public:
    // The maximum comes before the minimum. Both are floats, so swapping them would still compile.
    void Initialize(std::string title, float currentValue, float maxValue, float minValue, bool wholeNumbers);
    // An inactive button is hidden, but its text is set all the same.
    void SetupGreenButton(std::string text, bool isActive);
    void SetupRedButton(std::string text, bool isActive);
    void OnAddTap();
    void OnRemoveTap();

    // Both events carry the slider's value at the moment of the tap, not the difference from an
    // earlier one.
    engine::Event<float> OnOptionAddTap;
    engine::Event<float> OnOptionRemoveTap;

private:
    void WhenCreated() override;
    void OnValueChanged();

    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> valueText;
    // The button objects are held apart from their texts, because they are what gets switched on
    // and off.
    engine::Ref<engine::SceneObject> greenButton;
    engine::Ref<ui::Text> greenButtonText;
    engine::Ref<engine::SceneObject> redButton;
    engine::Ref<ui::Text> redButtonText;

    ENGINE_FIELDS(SliderOptionView, slider, titleText, valueText, greenButton, greenButtonText, redButton,
                  redButtonText)
};

/// A spell card with its unlock button.
class SpellOptionView final : public engine::Component {
public:
    void Initialize(std::string spellName, boot::SpellId spellId, bool isUnlocked);
    void OnUnlockButtonTap();

    // Carries the spell's id, so one handler can serve all the cards.
    engine::Event<boot::SpellId> OnUnlockTap;

private:
    void RefreshTitle();

    engine::Ref<ui::Text> titleText;
    boot::SpellId _spellId{};
    // The row's own copy, set by Initialize and by a tap, and not read again from the card's data.
    bool _isUnlocked = false;
    // The name without the "Unlocked" suffix.
    std::string _spellName;

    ENGINE_FIELDS(SpellOptionView, titleText)
};

}  // namespace devtools
