/*
 * Counts game time frame by frame and hits when the current wait is over. One timer serves both
 * the first delay and the gaps between hits, and the hit count tells which applies. After the last
 * hit the effect ends itself and tells its view.
 */
#include "Game/Battlefield/Effects/DelayedDamageEffect.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"

namespace battlefield {

DelayedDamageEffect::DelayedDamageEffect(float delay, int damage, DamageType damageType,
                                         std::shared_ptr<IDelayedDamageHitsView> hitsView,
                                         DeniedModules launchDeniedModules)
    : DamageEffect(static_cast<float>(damage), damageType, std::move(launchDeniedModules), Pace::EveryFrame),
      _delay(delay),
      _hitsView(std::move(hitsView)) {
    // The view is later called without a check, so it has to be there from the start.
    engine::Require(_hitsView, "hitsView");
}

DelayedDamageEffect::DelayedDamageEffect(float delay, int damage, DamageType damageType, int targetHitsCount,
                                         float betweenHitsDelay,
                                         std::shared_ptr<IDelayedDamageHitsView> hitsView)
    : DelayedDamageEffect(delay, damage, damageType, std::move(hitsView)) {
    _targetHitsCount = targetHitsCount;
    _betweenHitsDelay = betweenHitsDelay;
}

void DelayedDamageEffect::Process() {
    if (IsEnded()) {
        return;
    }
    _timer += engine::Time::Delta();
    // With a delay of 1, a gap of 0.5 and 3 hits, they fall at about 1, 1.5 and 2 seconds.
    if (_timer < (_hitsCount == 0 ? _delay : _betweenHitsDelay)) {
        return;
    }
    // Time beyond the wait is dropped, so a long frame gives one hit, not several.
    _timer = 0;
    ApplyDamage();
    ++_hitsCount;
    _hitsView->PlayHitVFX();
    if (_hitsCount >= _targetHitsCount) {
        ForceEnd();
    }
}

void DelayedDamageEffect::ForceEnd() {
    // The view is told of the end only once, however often this is called.
    if (!IsEnded()) {
        MarkEnded();
        _hitsView->EffectEnded();
    }
}

}  // namespace battlefield
