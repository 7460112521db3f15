/*
 * Draws what a spell has left, time for the wind and distance for the katana, on a slider and in a
 * text. The update routine of `UpdateCheckSpellUI` calls these methods, which only read the spell.
 */
#include "Game/Legacy/Spells/SpellsUI/SpellMeters.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace legacy {

ENGINE_REGISTER(WindSpellsUIView)
ENGINE_REGISTER(KatanaSpellUIView)

void WindSpellsUIView::RoutineUpdate(float) {
    const float secondsLeft = Spell().EmitMaxTime() - Spell().CurrentEmittedTime();
    // With a maximum of 5 and 2 emitted, 3 are left: the slider shows 0.6 and the text gets 3.
    timeSlider->SetValue(engine::InverseLerp(0, Spell().EmitMaxTime(), secondsLeft));
    timeLeftText->SetText(engine::Format(timeLeftTextFormat, engine::RoundToInt(secondsLeft)));
}

void KatanaSpellUIView::RoutineUpdate(float) {
    const float distanceLeft = Spell().DistanceEnergyLeft();
    slider->SetValue(engine::InverseLerp(0, Spell().DistanceEnergy(), distanceLeft));
    energyLeftText->SetText(engine::Format(energyLeftTextFormat, engine::RoundToInt(distanceLeft)));
}

}  // namespace legacy
