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

class WindSpellView;

/// The wind while the finger is down: it pushes and hurts the units in its cone, and stuns those it lets go.
class DragWindState final : public SpellState {
public:
    static constexpr float ReleaseStunSeconds = 0.5f;

    DragWindState(engine::Ref<DragSpell> spell, engine::Ref<casting::WindProgression> progression)
        : _spell(spell), _progression(progression) {}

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

    engine::Ref<DragSpell> _spell;
    engine::Ref<casting::WindProgression> _progression;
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
    std::shared_ptr<SpellState> DragState() const override { return _dragState; }

    engine::Ref<casting::WindProgression> _windProgression;
    std::shared_ptr<DragWindState> _dragState;
};

}  // namespace legacy
