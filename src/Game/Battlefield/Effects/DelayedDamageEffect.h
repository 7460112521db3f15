#pragma once

#include <memory>

#include "Game/Battlefield/Effects/DamageEffect.h"
#include "Game/Battlefield/Effects/IDelayedDamageHitsView.h"

namespace battlefield {

/// One hit or a series of hits after a delay. The view is an `EmptyDelayedDamageView`, or a `HitsVFX`
/// passed through `engine::Shared`.
class DelayedDamageEffect final : public DamageEffect {
public:
    DelayedDamageEffect(float delay, int damage, DamageType damageType,
                        std::shared_ptr<IDelayedDamageHitsView> hitsView,
                        DeniedModules launchDeniedModules = {});
    DelayedDamageEffect(float delay, int damage, DamageType damageType, int targetHitsCount,
                        float betweenHitsDelay, std::shared_ptr<IDelayedDamageHitsView> hitsView);

    void Process() override;
    void ForceEnd() override;

private:
    void ActionBegin() override { _timer = 0; }

    float _delay;
    float _betweenHitsDelay = 0;
    int _targetHitsCount = 1;
    int _hitsCount = 0;
    float _timer = 0;
    std::shared_ptr<IDelayedDamageHitsView> _hitsView;
};

}  // namespace battlefield
