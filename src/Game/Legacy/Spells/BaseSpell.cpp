/*
 * Holds the armed and casting state that player-cast spells share, and passes the start and end of
 * a cast to the listener from the setup.
 */
#include "Game/Legacy/Spells/BaseSpell.h"

#include <utility>

#include "Engine/Scene/Transform.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

namespace legacy {

void BaseSpell::SetActivate(bool isActive) {
    // The new value is stored before the hook runs, so `IsActive` already agrees with its
    // argument, and setting the same value twice runs nothing.
    if (std::exchange(_isActive, isActive) != isActive) {
        OnSetActiveChanged(isActive);
    }
}

int BaseSpell::GetProgressionLevel() const {
    return _setup.progression->level;
}

void BaseSpell::FireCastBegin() {
    _isCastStarted = true;
    _setup.listener->OnCastBegin(*this);
}

void BaseSpell::FireCastComplete() {
    _isCastStarted = false;
    _setup.listener->OnCastComplete(*this);
}

engine::Ref<casting::SpellView> BaseSpell::TakeView(engine::Vec3 position) const {
    const auto view =
        _setup.spellViewProvider->CreateOrGet(SpellConfig()->id, position, casting::SpellVariant::Default);
    // A reused view may keep the rotation of its last use.
    if (view) {
        view->GetTransform().SetRotation({});
    }
    return view;
}

}  // namespace legacy
