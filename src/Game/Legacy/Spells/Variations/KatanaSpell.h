#pragma once

#include "Game/Legacy/Spells/Variations/DragSpell.h"

namespace battlefield {
class EffectsContainer;
}

namespace casting {
class KatanaProgression;
}

namespace legacy {

class KatanaSpell;
class KatanaSpellView;

using KatanaSpellState = SpellStateOf<KatanaSpell, casting::KatanaProgression>;

/// The blade while the finger is up: it rests.
class IdleKatanaState final : public SpellState {};

/// The blade while the finger is down: it chases the finger, and cuts a unit each time it enters it.
class DragKatanaState final : public KatanaSpellState {
public:
    DragKatanaState(engine::Ref<KatanaSpell> spell, engine::Ref<casting::KatanaProgression> progression)
        : KatanaSpellState(spell, progression) {}

    float DistanceSpend() const { return _distanceSpend; }

    void Enter() override;
    void Process(float deltaTime) override;
    void Exit() override;
    void ResetState() override;

private:
    engine::Vec3 MoveView(engine::Vec3 target, float deltaTime) const;
    void OnNewEnter(engine::Ref<battlefield::EffectsContainer> container);
    void AddDelayedDamage(battlefield::EffectsContainer& container) const;

    engine::Ref<KatanaSpellView> _spellView;
    engine::Vec3 _lastPosition;
    float _distanceSpend = 0;
};

/// A blade that is steered by the finger over a limited distance.
class KatanaSpell final : public DragSpell {
public:
    KatanaSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                engine::Ref<PointerDetector> pointerDetector);

    /// How far the blade may travel in a cast, and how much of that is left.
    float DistanceEnergy() const;
    float DistanceEnergyLeft() const;

private:
    std::shared_ptr<SpellStateMachine> CreateStateMachine() const override;

    engine::Ref<casting::KatanaProgression> _katanaProgression;
    std::shared_ptr<DragKatanaState> _dragState;
    std::shared_ptr<IdleKatanaState> _idleState;
};

}  // namespace legacy
