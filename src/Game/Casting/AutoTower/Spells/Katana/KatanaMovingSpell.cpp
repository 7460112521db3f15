/*
 * Steers a katana blade leg by leg: a leg asks for a new enemy and flies to it, or swerves aside
 * when none is found. The search starts around the blade, but a find out of reach of the spawn
 * point is replaced by a search around that point, which ties the blade to its home. Visited
 * enemies go into one list shared by overlapping casts, so a swerve or the end of one cast starts
 * a new round for the others too.
 */
#include "Game/Casting/AutoTower/Spells/Katana/KatanaMovingSpell.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Random.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Casting/AutoTower/PredictedDamage.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaSpellView.h"

namespace casting {

using battlefield::Enemy;

KatanaMovingSpell::KatanaMovingSpell(std::shared_ptr<ITargetProvider> targetProvider,
                                     engine::Ref<SpellViewProvider> spellViewProvider,
                                     engine::Ref<SpellConfig> spellConfig, KatanaSpellParams spellParams,
                                     engine::Ref<engine::Transform> spawnPosition)
    : MovingSpell(spellViewProvider, spellConfig),
      _targetProvider(std::move(targetProvider)),
      _spellParams(spellParams),
      _spawnPosition(spawnPosition) {}

engine::Routine KatanaMovingSpell::StartMove(View view, float /*range*/, float lifeTimeLeft) {
    const float reach = _spellParams.maxDistance;
    engine::Ref<Enemy> target = GetNextTarget(reach, view->GetTransform().Position());
    // With a reach of 10, a blade 8 away from the spawn point may find an enemy that is 15 away
    // from it. That one is dropped and the search is repeated around the spawn point. If the first
    // search finds nothing, there is no second.
    if (target && !IsInReach(*target, reach)) {
        target = GetNextTarget(reach, _spawnPosition->Position());
    }
    if (target) {
        _previousEnemies.push_back(target);
        co_await MoveToTarget(target, view, lifeTimeLeft);
    } else {
        co_await GoToPreviousTarget(view, lifeTimeLeft, reach);
        // Has to follow the swerve, which looks up a living enemy in this list.
        _previousEnemies.clear();
        co_await engine::NextFrame{};
    }
}

void KatanaMovingSpell::SetupView(View view) {
    view.Cast<KatanaSpellView>()->Setup(engine::RoundToInt(_spellParams.damage), _spellParams.speed);
}

engine::Ref<Enemy> KatanaMovingSpell::GetNextTarget(float range, engine::Vec3 position) {
    const EnemyList targets = _targetProvider->GetTargets(1, range, position, _previousEnemies);
    return targets.empty() ? nullptr : targets.front();
}

engine::Ref<Enemy> KatanaMovingSpell::GetPreviousTarget() const {
    const auto* living =
        engine::FindIf(_previousEnemies, [](const auto& enemy) { return enemy && enemy->IsAlive(); });
    return living ? *living : nullptr;
}

bool KatanaMovingSpell::IsInReach(const Enemy& enemy, float range) const {
    return glm::distance(enemy.GetPosition(), _spawnPosition->Position()) < range;
}

engine::Routine KatanaMovingSpell::MoveToTarget(engine::Ref<Enemy> enemy, View view, float lifeTimeLeft) {
    // Held in the routine's frame, so it lasts until the move ends.
    const PredictedDamage prediction({enemy}, _spellParams.damage);
    co_await view->MoveToTarget(enemy, lifeTimeLeft);
}

engine::Routine KatanaMovingSpell::GoToPreviousTarget(View view, float lifeTimeLeft, float range) {
    if (const engine::Ref<Enemy> enemy = GetPreviousTarget()) {
        const engine::Vec3 position =
            IsInReach(*enemy, range) ? enemy->GetPosition() : view->GetTransform().Position();
        co_await SideMove(position, view, lifeTimeLeft);
    }
}

engine::Routine KatanaMovingSpell::SideMove(engine::Vec3 position, View view, float lifeTimeLeft) {
    // With an offset of 5 at x = 6 the sum is 11, past the border of 9, so the blade goes to x = 1
    // instead. At x = 4 it reaches exactly 9, which is allowed.
    const float offset = engine::GameRandom().Range(0, 2) == 0 ? OffsetX : -OffsetX;
    position.x += std::abs(position.x + offset) > SceneBorder ? -offset : offset;
    co_await view->MoveToPosition(position, lifeTimeLeft);
}

}  // namespace casting
