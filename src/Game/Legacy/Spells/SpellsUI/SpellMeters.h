#pragma once

#include <string>

#include "Game/Legacy/Spells/SpellsUI/UpdateCheckSpellUI.h"
#include "Game/Legacy/Spells/Variations/KatanaSpell.h"
#include "Game/Legacy/Spells/Variations/WindSpell.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace legacy {

/// Shows how much longer the wind can blow.
class WindSpellsUIView final : public UpdateCheckSpellUI<WindSpell> {
private:
    void RoutineUpdate(float deltaTime) override;

    engine::Ref<ui::Slider> timeSlider;
    engine::Ref<ui::Text> timeLeftText;
    std::string timeLeftTextFormat = "Time left: {0}s";

    ENGINE_FIELDS(WindSpellsUIView, timeSlider, timeLeftText, timeLeftTextFormat)
};

/// Shows how much further the blade can go.
class KatanaSpellUIView final : public UpdateCheckSpellUI<KatanaSpell> {
private:
    void RoutineUpdate(float deltaTime) override;

    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> energyLeftText;
    std::string energyLeftTextFormat = "Distance left: {0}";

    ENGINE_FIELDS(KatanaSpellUIView, slider, energyLeftText, energyLeftTextFormat)
};

}  // namespace legacy
