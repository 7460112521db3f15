/*
 * Starts a separate Cast routine on the host for each press while the spell is active.
 */
#include "Game/Legacy/Spells/Variations/TapSpell.h"

namespace legacy {

TapSpell::TapSpell(const SpellSetup& setup, engine::Ref<PointerDetector> pointerDetector,
                   std::shared_ptr<battlefield::IDamageProvider> damageProvider)
    : BaseSpell(setup), _damageProvider(std::move(damageProvider)), _pointerDetector(pointerDetector) {
    _pointerDetector->AddListener(this);
}

void TapSpell::OnPointerDown(const ui::PointerEvent& event) {
    if (IsActive()) {
        // The beginning is told first, since a Cast that has nothing to wait for could otherwise
        // report its completion before it.
        FireCastBegin();
        _setup.host->Start(Cast(event.worldPoint));
    }
}

void TapSpell::Clear() {
    SetActivate(false);
    if (_pointerDetector) {
        _pointerDetector->RemoveListener(this);
    }
}

}  // namespace legacy
