#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/DevelopmentTools/Panel/GameDesignPanel.h"
#include "Game/DevelopmentTools/Panel/OptionViews.h"

namespace devtools {

/// The base of the two views of the game-design panel: a list of rows, top to bottom in the order they are
/// made. A row's object is named after its title.
class GdView : public engine::Component {
public:
    void Close() { Owner().SetActive(false); }

protected:
    static devtools::GameDesignPanel& GameDesignPanel() { return devtools::GameDesignPanel::Instance(); }
    static void GoToLoader();

    ButtonOptionView& CreateButtonOption(const std::string& title, std::string buttonText);
    ToggleOptionView& CreateToggleOption(const std::string& title, bool isOn);
    SliderOptionView& CreateSliderOption(const std::string& title, float currentValue, float maxValue,
                                         float minValue, bool wholeNumbers);
    SpellOptionView& CreateSpellOption(const std::string& title, boot::SpellId spellId, bool isUnlocked);

    /// A button row together with what it does.
    void AddButton(const std::string& title, std::string buttonText, std::function<void()> action);
    /// The two groups of rows that both views have.
    void AddBalanceOptions();
    void AddAdvertisingOptions();

private:
    template <class Row>
    Row& CreateRow(const engine::Template<Row>& rowTemplate, const std::string& title);

    engine::Ref<engine::SceneObject> optionsContainer;
    engine::Template<ButtonOptionView> buttonOptionViewPrefab;
    engine::Template<ToggleOptionView> toggleOptionViewPrefab;
    engine::Template<SliderOptionView> sliderOptionViewPrefab;
    engine::Template<SpellOptionView> itemOptionViewPrefab;

    ENGINE_FIELDS(GdView, optionsContainer, buttonOptionViewPrefab, toggleOptionViewPrefab,
                  sliderOptionViewPrefab, itemOptionViewPrefab)
};

}  // namespace devtools
