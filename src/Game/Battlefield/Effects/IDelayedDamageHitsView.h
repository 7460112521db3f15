#pragma once

namespace battlefield {

/// Shows the hits of a `DelayedDamageEffect`.
class IDelayedDamageHitsView {
public:
    virtual ~IDelayedDamageHitsView() = default;

    virtual void PlayHitVFX() = 0;
    virtual void EffectEnded() = 0;
};

/// Shows nothing.
class EmptyDelayedDamageView final : public IDelayedDamageHitsView {
public:
    void PlayHitVFX() override {}
    void EffectEnded() override {}
};

using EmptyView = EmptyDelayedDamageView;

}  // namespace battlefield
