#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Casting/AutoTower/Modules/SpellModule.h"

namespace battlefield {
class EffectProvider;
class EffectsContainer;
class EffectVFXViewInstance;
}  // namespace battlefield

namespace casting {

/// The effect view of one module, and the ways to show it. A view that cannot be had is logged as an error
/// of the `user`.
class ModuleVisual {
public:
    using View = engine::Ref<battlefield::EffectVFXViewInstance>;

    ModuleVisual(engine::Ref<battlefield::EffectProvider> effectProvider,
                 battlefield::VfxEffectVariant variant)
        : _effectProvider(effectProvider), _variant(variant) {}

    bool IsConfigured() const { return _variant != battlefield::VfxEffectVariant::Undefined; }

    View Take(const SpellModule& user) const;
    /// The same, but the error also names the unit that it was meant for.
    View TakeFor(const battlefield::EffectsContainer& container, const SpellModule& user) const;

    /// Takes a view that plays there and goes home by itself.
    View ShowAt(engine::Vec3 position, const SpellModule& user) const;

private:
    engine::Ref<battlefield::EffectProvider> _effectProvider;
    battlefield::VfxEffectVariant _variant;
};

/// A module that has something to show.
template <class Record>
class VisualModuleOf : public ModuleOf<Record> {
public:
    VisualModuleOf(ModuleVisual visual, Record data) : ModuleOf<Record>(std::move(data)), _visual(visual) {}

protected:
    ModuleVisual _visual;
};

}  // namespace casting
