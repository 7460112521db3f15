// The modules that put a status effect on the living enemies of a hit. Their chances count a roll that
// equals them as a success, so even a chance of 0 succeeds once in a hundred.
#pragma once

#include "Game/Casting/AutoTower/Modules/ModuleVisual.h"

namespace casting {

/// By chance, sets all the enemies burning. Only then do its inner modules run.
class FireModule final : public VisualModuleOf<FireModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    void Burn(battlefield::EffectsContainer& container, float hitDamage) const;
};

/// By chance, stuns each enemy that is not stunned yet. Its inner modules always run.
class StunModule final : public VisualModuleOf<StunModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    void Stun(battlefield::EffectsContainer& container) const;
};

/// By chance, slows all the enemies and wears them down. Only then do its inner modules run.
class SlownessModule final : public VisualModuleOf<SlownessModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    void Slow(battlefield::EffectsContainer& container, float hitDamage) const;
};

/// Pushes the enemies away from the hit. It alone works without a view.
class DisplacementModule final : public VisualModuleOf<DisplacementModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    void Push(battlefield::Enemy& enemy, engine::Vec3 from) const;
};

}  // namespace casting
