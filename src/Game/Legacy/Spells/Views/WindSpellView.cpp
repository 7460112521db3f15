#include "Game/Legacy/Spells/Views/WindSpellView.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindVFX.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"

namespace legacy {

ENGINE_REGISTER(WindSpellView)

void WindSpellView::Initialize(float distance, float width) {
    vfx->Initialize(distance, width);
}

void WindSpellView::StartWindEmission() {
    vfx->StartWindEmission();
}

void WindSpellView::PauseWindEmission() {
    vfx->PauseWindEmission();
}

engine::Routine WindSpellView::Hide() {
    vfx->DieDownWithin(0);
    return vfx->Hide();
}

void WindSpellView::WhenSwitchedOff() {
    // Those who walked in while it died down would otherwise be pushed by the next gust, wherever that is.
    if (affectedContainer) {
        affectedContainer->Clear();
    }
}

}  // namespace legacy
