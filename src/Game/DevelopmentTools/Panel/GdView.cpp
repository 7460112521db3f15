/*
 * Builds the rows that both views of the panel share. A row is instantiated from its template into
 * one container, named, given its first values and handed back by reference, and the caller then
 * subscribes to the event of that row. User input comes back through those events, whose handlers
 * call the one GameDesignPanel instance.
 */
#include "Game/DevelopmentTools/Panel/GdView.h"

#include "Game/Boot/Loader/SceneRouter.h"

namespace devtools {

void GdView::GoToLoader() {
    boot::SceneRouter::GoToSceneAsync(boot::SceneType::Loader);
}

// The body can stay in this file because the method is private and only the Create methods below
// call it.
template <class Row>
Row& GdView::CreateRow(const engine::Template<Row>& rowTemplate, const std::string& title) {
    Row& row = *rowTemplate.Instantiate(optionsContainer);
    row.Owner().SetName(title);
    return row;
}

ButtonOptionView& GdView::CreateButtonOption(const std::string& title, std::string buttonText) {
    ButtonOptionView& row = CreateRow(buttonOptionViewPrefab, title);
    row.Initialize(title, std::move(buttonText));
    return row;
}

ToggleOptionView& GdView::CreateToggleOption(const std::string& title, bool isOn) {
    ToggleOptionView& row = CreateRow(toggleOptionViewPrefab, title);
    row.Initialize(title, isOn);
    return row;
}

SliderOptionView& GdView::CreateSliderOption(const std::string& title, float currentValue, float maxValue,
                                             float minValue, bool wholeNumbers) {
    SliderOptionView& row = CreateRow(sliderOptionViewPrefab, title);
    row.Initialize(title, currentValue, maxValue, minValue, wholeNumbers);
    return row;
}

SpellOptionView& GdView::CreateSpellOption(const std::string& title, boot::SpellId spellId, bool isUnlocked) {
    SpellOptionView& row = CreateRow(itemOptionViewPrefab, title);
    row.Initialize(title, spellId, isUnlocked);
    return row;
}

// The row is not handed back, so a caller that wants to change its texts later needs
// CreateButtonOption instead.
void GdView::AddButton(const std::string& title, std::string buttonText, std::function<void()> action) {
    CreateButtonOption(title, std::move(buttonText)).OnButtonTap.Subscribe(this, std::move(action));
}

// The toggle stores its state on each change, while the sliders store theirs only on an add tap,
// so dragging alone changes no setting.
void GdView::AddBalanceOptions() {
    CreateToggleOption("Use Custom balance Variant", GameDesignPanel().UseCustomBalance())
        .OnToggleValueChanged.Subscribe(this, [](bool isOn) { GameDesignPanel().SetCustomBalance(isOn); });

    // Sliders work in floats, so the variant goes in as 7.0 and is cast back to 7 on the tap.
    const auto variant = static_cast<float>(GameDesignPanel().GetCurrentBalanceVariant());
    CreateSliderOption("Balance Variant", variant, 10, 0, /*wholeNumbers=*/true)
        .OnOptionAddTap.Subscribe(
            this, [](float value) { GameDesignPanel().SetBalanceVariant(static_cast<int>(value)); });

    CreateSliderOption("Mob Size Factor", GameDesignPanel().GetMobsSize(), 5, 0.01f, /*wholeNumbers=*/false)
        .OnOptionAddTap.Subscribe(this, [](float value) {
            // The range already starts at 0.01; this check keeps sizes of 0 or less out even if
            // that range is changed.
            if (value > 0) {
                GameDesignPanel().SetMobsSize(value);
            }
        });

    AddButton("Restart to apply balance", "Reload Scene", GoToLoader);
}

void GdView::AddAdvertisingOptions() {
    AddButton("Show Interstitial AD", "Show", [] { GameDesignPanel().ShowInterstitial(); });
    AddButton("Show Rewarded AD", "Show", [] { GameDesignPanel().ShowRewarded(); });
}

}  // namespace devtools
