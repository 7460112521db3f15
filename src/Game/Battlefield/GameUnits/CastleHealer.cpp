/*
 * Rolls for a chance to heal the castle whenever an enemy dies. Points and chance are running
 * totals, so several grants make a single roll with a larger chance and a larger heal, not several
 * rolls.
 */
#include "Game/Battlefield/GameUnits/CastleHealer.h"

#include "Engine/Core/Format.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

void CastleHealer::Initialize() {
    if (!_isInitialized) {
        EnemyHolder& enemies = *boot::CoreGameContext::Instance()->EnemyHolder();
        // The handler holds a shared reference, so the healer lives at least as long as its
        // subscription.
        enemies.EnemyDeadAction.Subscribe(&enemies,
                                          [self = engine::Shared(this)] { self->OnEnemyDeadAction(); });
        _isInitialized = true;
    }
}

void CastleHealer::AddRestorePoints(int points, int chancePercents) {
    _restoreHealthPoints += points;
    // The sum is not capped: 60 and 50 make 110, which heals at every death.
    _chancePercents += chancePercents;
}

void CastleHealer::OnEnemyDeadAction() const {
    const engine::Ref<Health> castle = boot::CoreGameContext::Instance()->LevelViewLinks()->CastleHealth();
    // Leaves before the roll when there is nothing to give or the castle has fallen, so a dead
    // castle gets no health from here.
    if (_restoreHealthPoints <= 0 || !castle->IsAlive()) {
        return;
    }
    const bool canHeal = engine::GameRandom().Range(0, 100) <= _chancePercents;
    common::Logger::LogDebug(this, engine::Format("Can Heal: {0}", canHeal));
    if (canHeal) {
        castle->AddHealth(_restoreHealthPoints);
    }
}

}  // namespace battlefield
