#pragma once

#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace casting {

class MovingSpellView;
class SpellViewProvider;

/// A spell whose view stays on the field for its life time and moves all the while, one leg after another.
/// Its casts may overlap, and share whatever the spell keeps.
class MovingSpell : public SpellBase {
public:
    MovingSpell(engine::Ref<SpellViewProvider> spellViewProvider, engine::Ref<SpellConfig> config)
        : SpellBase(config), _spellViewProvider(spellViewProvider) {}

    MovableSpellParams& GetParams() override = 0;

    void Setup(float range) { _range = range; }
    /// Ends when the view is back in its pool.
    engine::Routine Cast();

protected:
    /// One leg. It runs on the view, and the next one starts when it has ended or failed.
    virtual engine::Routine StartMove(engine::Ref<MovingSpellView> view, float range, float lifeTimeLeft) = 0;
    /// The life of a cast is over.
    virtual void Clear() = 0;
    virtual void SetupView(engine::Ref<MovingSpellView> view) = 0;
    virtual engine::Transform& GetSpawnTransform() const = 0;

private:
    engine::Routine Live(engine::Ref<MovingSpellView> view, float lifeTime);

    engine::Ref<SpellViewProvider> _spellViewProvider;
    float _range = 0;
};

}  // namespace casting
