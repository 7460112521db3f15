// The modules that add damage of their own to a hit.
#pragma once

#include "Engine/Core/Random.h"
#include "Game/Casting/AutoTower/Modules/ModuleVisual.h"

namespace casting {

/// By chance, lands a second hit on all the enemies a frame later. Only then do its inner modules run.
class CriticalDamageModule final : public VisualModuleOf<CriticalDamageModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;
};

/// By chance, takes a share of each enemy's health, past every damage rule. No hit can deny it.
/// Its inner modules run once for each enemy that it struck.
class RelativeDamageModule final : public ModuleOf<RelativeDamageModuleData> {
public:
    using ModuleOf::ModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    int DamageTo(const battlefield::Enemy& enemy, int percents) const;
};

/// By chance, kills an ordinary enemy outright. Its inner modules run once for each kill.
class InstantKillModule final : public VisualModuleOf<InstantKillModuleData> {
public:
    using VisualModuleOf::VisualModuleOf;

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    engine::Random _random{engine::GameRandom().NextBits()};
};

}  // namespace casting
