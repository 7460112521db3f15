/*
 * Aims the sweeps of the wind spell and hands its numbers to the view. StartMove flips the side
 * and lets the view do the travelling.
 */
#include "Game/Casting/AutoTower/Spells/Wind/WindMovingSpell.h"

#include "Game/Casting/AutoTower/Spells/Wind/WindSpellView.h"

namespace casting {

WindMovingSpell::WindMovingSpell(engine::Ref<SpellViewProvider> spellViewProvider,
                                 engine::Ref<SpellConfig> spellConfig, WindSpellParams spellParams,
                                 engine::Ref<engine::Transform> spawnPosition, engine::Vec3 leftPosition,
                                 engine::Vec3 rightPosition)
    : MovingSpell(spellViewProvider, spellConfig),
      _spellParams(spellParams),
      _spawnPosition(spawnPosition),
      _leftPosition(leftPosition),
      _rightPosition(rightPosition) {}

engine::Routine WindMovingSpell::StartMove(engine::Ref<MovingSpellView> view, float /*range*/,
                                           float lifeTimeLeft) {
    // The flag starts false and is flipped before use, so the first sweep goes left and the second
    // right.
    _moveToLeft = !_moveToLeft;
    engine::Vec3 goal = _spawnPosition->Position();
    // Height and depth come from the spawn point as it is now; just x is taken from the side.
    goal.x = _moveToLeft ? _leftPosition.x : _rightPosition.x;
    co_await view->MoveToPosition(goal, lifeTimeLeft);
}

void WindMovingSpell::SetupView(engine::Ref<MovingSpellView> view) {
    // The view must be a WindSpellView. It gets the damage as a whole number, so 12.6 becomes 13.
    view.Cast<WindSpellView>()->Setup(engine::RoundToInt(_spellParams.damage), _spellParams);
}

}  // namespace casting
