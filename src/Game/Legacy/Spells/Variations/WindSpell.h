#pragma once

#include "Game/Legacy/Spells/Variations/DragSpell.h"

namespace battlefield {
class AbstractPushingObject;
class Effect;
}  // namespace battlefield

namespace casting {
class WindProgression;
}

namespace legacy {

class WindSpell;
class WindSpellView;

using WindSpellState = SpellStateOf<WindSpell, casting::WindProgression>;

/// The wind while the finger is up: it rests.
class IdleWindState final : public SpellState {};

/// The wind while the finger is down: it pushes and hurts the units in its cone, and stuns those it lets go.
class DragWindState final : public WindSpellState {
public:
    static constexpr float ReleaseStunSeconds = 0.5f;

    DragWindState(engine::Ref<WindSpell> spell, engine::Ref<casting::WindProgression> progression)
        : WindSpellState(spell, progression) {}

    float EmittedTime() const { return _emittedTime; }

    void Enter() override;
    void Process(float deltaTime) override;
    void Exit() override;
    void ResetState() override;

private:
    using Unit = engine::Ref<battlefield::AbstractPushingObject>;

    void WindEmissionTick(engine::Vec3 windPosition, const WindSpellView& view) const;
    void OnEntered(Unit unit);
    void OnExited(Unit unit);
    void AddContinuesDamageEffect(Unit unit);
    void RemoveContinuesDamageEffect(Unit unit);
    void EndDamageEffects();
    static void AddStunEffect(Unit unit);

    engine::Ref<WindSpellView> _windSpellView;
    engine::OrderedMap<Unit, std::shared_ptr<battlefield::Effect>> _damageEffects;
    float _emittedTime = 0;
};

/// A cone of wind that blows from the finger for a limited time.
class WindSpell final : public DragSpell {
public:
    WindSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
              engine::Ref<PointerDetector> pointerDetector);

    /// Seconds of blowing that a cast has, and has used.
    float EmitMaxTime() const;
    float CurrentEmittedTime() const { return _dragState->EmittedTime(); }
    bool CanCast() const { return IsCastStarted() || IsActive(); }

private:
    void InitializeView(engine::Ref<DragSpellView> view) override;
    std::shared_ptr<SpellStateMachine> CreateStateMachine() const override;

    engine::Ref<casting::WindProgression> _windProgression;
    std::shared_ptr<DragWindState> _dragState;
    std::shared_ptr<IdleWindState> _idleState;
};

}  // namespace legacy
