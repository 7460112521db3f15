/*
 * Gets the effect view of a module's variant from the effect provider. `Take` leaves the error
 * report to the provider, while `TakeFor` writes its own in order to name the unit. Either may
 * return an empty link, which callers have to check.
 */
#include "Game/Casting/AutoTower/Modules/ModuleVisual.h"

#include "Engine/Core/Format.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"

namespace casting {

using battlefield::EffectVFXViewInstance;

ModuleVisual::View ModuleVisual::Take(const SpellModule& user) const {
    return _effectProvider->CreateOrReport<EffectVFXViewInstance>(_variant, &user);
}

ModuleVisual::View ModuleVisual::TakeFor(const battlefield::EffectsContainer& container,
                                         const SpellModule& user) const {
    const View view = _effectProvider->CreateOrGet<EffectVFXViewInstance>(_variant);
    if (!view) {
        common::Logger::LogError(
            &user, engine::Format("Failed to create EffectVFXViewInstance for variant {0}. [{1}]", _variant,
                                  container.Owner().Name()));
    }
    return view;
}

ModuleVisual::View ModuleVisual::ShowAt(engine::Vec3 position, const SpellModule& user) const {
    const View view = Take(user);
    if (view) {
        view->GetTransform().SetPosition(position);
        // Stopped right after it is placed, because no caller has to end it later: the view
        // finishes by itself.
        view->Stop();
    }
    return view;
}

}  // namespace casting
