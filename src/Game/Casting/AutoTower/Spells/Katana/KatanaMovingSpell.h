#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Spells/Moving/MovingSpell.h"
#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"

namespace casting {

/// A blade that flies from enemy to enemy. When it has visited all in reach it swerves aside, and starts a
/// new round.
class KatanaMovingSpell final : public MovingSpell {
public:
    static constexpr float OffsetX = 5;      // how far it swerves
    static constexpr float SceneBorder = 9;  // the farthest x that a swerve may reach

    KatanaMovingSpell(std::shared_ptr<ITargetProvider> targetProvider,
                      engine::Ref<SpellViewProvider> spellViewProvider, engine::Ref<SpellConfig> spellConfig,
                      KatanaSpellParams spellParams, engine::Ref<engine::Transform> spawnPosition);

    KatanaSpellParams& GetParams() override { return _spellParams; }

private:
    using View = engine::Ref<MovingSpellView>;

    engine::Routine StartMove(View view, float range, float lifeTimeLeft) override;
    void Clear() override { _previousEnemies.clear(); }
    void SetupView(View view) override;
    engine::Transform& GetSpawnTransform() const override { return *_spawnPosition; }

    engine::Ref<battlefield::Enemy> GetNextTarget(float range, engine::Vec3 position);
    engine::Ref<battlefield::Enemy> GetPreviousTarget() const;
    bool IsInReach(const battlefield::Enemy& enemy, float range) const;
    engine::Routine MoveToTarget(engine::Ref<battlefield::Enemy> enemy, View view, float lifeTimeLeft);
    engine::Routine GoToPreviousTarget(View view, float lifeTimeLeft, float range);
    engine::Routine SideMove(engine::Vec3 position, View view, float lifeTimeLeft);

    std::shared_ptr<ITargetProvider> _targetProvider;
    KatanaSpellParams _spellParams;
    engine::Ref<engine::Transform> _spawnPosition;
    EnemyList _previousEnemies;  // visited in this round, by any blade of the spell
};

}  // namespace casting
