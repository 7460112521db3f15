#pragma once

#include <memory>

#include "Game/Legacy/Interactions/DragDetector.h"
#include "Game/Legacy/Interactions/PointerDetector.h"
#include "Game/Legacy/Spells/BaseSpell.h"
#include "Game/Legacy/Spells/Variations/SpellStateMachine.h"

namespace legacy {

class DragSpellView;

/// The base of the spells that follow the finger. A cast begins with a press, rests while the finger is up,
/// and lasts until its energy is spent or its card is put down.
class DragSpell : public BaseSpell, public IDragListener, public IPointerListener {
public:
    engine::Ref<DragSpellView> View() const { return _view; }
    /// One unit above the ground that the finger last touched.
    engine::Vec3 DragLastPosition() const { return _dragLastPosition; }
    void OutOfEnergySpell() { FireCastComplete(); }

    void OnPointerDown(const ui::PointerEvent& event) final;
    void OnPointerUp(const ui::PointerEvent& event) final;
    void OnPointerClick(const ui::PointerEvent& event) final { Follow(event); }
    void OnBeginDrag(const ui::PointerEvent& event) final { Follow(event); }
    void OnDrag(const ui::PointerEvent& event) final { Follow(event); }
    void OnEndDrag(const ui::PointerEvent& event) final { Follow(event); }

    /// Ends a cast without telling the listener.
    void OnDeselect() final;
    void Clear() final;

protected:
    /// The spell's machine goes to `dragStateType` while the finger is down and to `idleStateType` while it
    /// is up.
    DragSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
              engine::Ref<PointerDetector> pointerDetector, SpellStateKind dragStateType,
              SpellStateKind idleStateType);

    virtual void InitializeView(engine::Ref<DragSpellView> /*view*/) {}
    /// A machine over the idle and the drag state, on the spell's host.
    virtual std::shared_ptr<SpellStateMachine> CreateStateMachine() const = 0;

private:
    void Follow(const ui::PointerEvent& event);
    void StartCast();
    void SpawnViewIfNeeded();
    void StopMachine();
    engine::Routine HideAndReturnToPullView(engine::Ref<DragSpellView> view);

    engine::Ref<DragDetector> _dragDetector;
    engine::Ref<PointerDetector> _pointerDetector;
    std::shared_ptr<SpellStateMachine> _spellStateMachine;  // made at the first cast
    engine::Ref<DragSpellView> _view;
    engine::Vec3 _dragLastPosition;
    SpellStateKind _dragStateType;
    SpellStateKind _idleStateType;
};

}  // namespace legacy
