#pragma once

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Legacy/Spells/Variations/TapSpell.h"

namespace battlefield {
class EffectsContainer;
}

namespace casting {
class ThunderboltProgression;
class ThunderboltView;
}  // namespace casting

namespace legacy {

/// Lightning that strikes the tapped point and may stun those it hits. The cast is complete at the strike.
class Thunderbolt final : public TapSpell {
public:
    using TapSpell::TapSpell;

private:
    engine::Routine Cast(engine::Vec3 position) override;
    engine::Routine DestroyAfterComplete(engine::Ref<casting::ThunderboltView> view);
    void Strike(engine::Vec3 position);
    void AddEffects(battlefield::VfxEffectVariant visual, battlefield::EffectsContainer& container) const;
    const casting::ThunderboltProgression& Progression() const;
};

}  // namespace legacy
