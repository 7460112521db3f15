#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace hero {

/// The button of one gear preset.
class PresetButton final : public engine::Component {
public:
    void OnClick() { Clicked.Raise(this); }
    void SetSelected(bool isSelected);

    engine::Event<engine::Ref<PresetButton>> Clicked;

private:
    std::vector<engine::Ref<common::AbstractSwitcher>> selectedSwitchers;

    ENGINE_FIELDS(PresetButton, selectedSwitchers)
};

struct PresetClickedEventArgs {
    int PresetIndex = 0;
};

/// The row of those buttons, one of which looks selected.
class PresetsButtons final : public engine::Component {
public:
    void SetSelected(int index);

    engine::Event<PresetClickedEventArgs> presetClicked;

private:
    void WhenEnabled() override;
    void OnClicked(int index);

    std::vector<engine::Ref<PresetButton>> presetButtons;  // by preset index
    bool autoChangeSelected = false;                       // a tapped button looks selected at once

    ENGINE_FIELDS(PresetsButtons, presetButtons, autoChangeSelected)
};

}  // namespace hero
