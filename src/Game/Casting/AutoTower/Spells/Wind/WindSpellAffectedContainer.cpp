/*
 * Keeps the list of units in the cone from the collider's enter and exit events, and from the
 * units' own Disabled event. A unit is listed once and has one Disabled subscription for as long
 * as it is listed.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(WindSpellAffectedContainer)

void WindSpellAffectedContainer::Clear() {
    while (!_affectedObjects.empty()) {
        // The unit is passed by value, so it outlives its removal from the vector.
        OnObjectExit(_affectedObjects.back());
    }
}

void WindSpellAffectedContainer::WhenEnabled() {
    AffectedObjectsEntered().SubscribeWhileEnabled(this, &WindSpellAffectedContainer::OnObjectEnter);
    AffectedObjectsExited().SubscribeWhileEnabled(this, &WindSpellAffectedContainer::OnObjectExit);
}

void WindSpellAffectedContainer::OnObjectEnter(Unit unit) {
    if (!engine::Contains(_affectedObjects, unit)) {
        unit->Disabled.Subscribe(this, &WindSpellAffectedContainer::OnDisabled);
        _affectedObjects.push_back(unit);
    }
}

void WindSpellAffectedContainer::OnObjectExit(Unit unit) {
    // Removal comes before the null test, so an empty reference is dropped from the list too.
    if (engine::RemoveFirst(_affectedObjects, unit) && unit) {
        unit->Disabled.Unsubscribe(this);
    }
}

}  // namespace casting
