/*
 * Casts a spell that follows the pointer. A press on an active spell begins the cast, takes a view
 * and starts the state machine; from then on a press enters the drag state and a release the idle
 * state. Both store the pointer's position in `_dragLastPosition`. `OnDeselect` and `Clear` each
 * end the cast and give the view back.
 */
#include "Game/Legacy/Spells/Variations/DragSpell.h"

#include <utility>

#include "Engine/Scene/Transform.h"
#include "Game/Legacy/Spells/Views/DragSpellView.h"

namespace legacy {

DragSpell::DragSpell(const SpellSetup& setup, engine::Ref<DragDetector> dragDetector,
                     engine::Ref<PointerDetector> pointerDetector, SpellStateKind dragStateType,
                     SpellStateKind idleStateType)
    : BaseSpell(setup),
      _dragDetector(dragDetector),
      _pointerDetector(pointerDetector),
      _dragStateType(dragStateType),
      _idleStateType(idleStateType) {
    // The spell listens from its construction on, and `Clear` is what takes it off both detectors.
    _dragDetector->AddListener(this);
    _pointerDetector->AddListener(this);
}

void DragSpell::OnPointerDown(const ui::PointerEvent& event) {
    if (IsActive() && !IsCastStarted()) {
        // Set before `StartCast`, which places the view here; `Follow` ignores positions until a
        // cast has started.
        _dragLastPosition = event.worldPoint + engine::Up;
        StartCast();
    }
    // Asked anew and not as an else, so the press that starts a cast also enters the drag state.
    if (IsCastStarted()) {
        Follow(event);
        _spellStateMachine->ChangeState(_dragStateType);
    }
}

void DragSpell::OnPointerUp(const ui::PointerEvent& event) {
    if (IsCastStarted()) {
        Follow(event);
        _spellStateMachine->ChangeState(_idleStateType);
    }
}

void DragSpell::OnDeselect() {
    if (_view) {
        // Emptying `_view` first lets a new cast take another view while this one is still hiding.
        _setup.host->Start(HideAndReturnToPullView(std::exchange(_view, nullptr)));
    }
    _isCastStarted = false;
    StopMachine();
}

void DragSpell::Clear() {
    SetActivate(false);
    if (_dragDetector) {
        _dragDetector->RemoveListener(this);
    }
    if (_pointerDetector) {
        _pointerDetector->RemoveListener(this);
    }
    StopMachine();
    // Goes back to the pool at once, without the hiding that `OnDeselect` waits for.
    if (_view) {
        std::exchange(_view, nullptr)->ReturnToPool();
    }
}

void DragSpell::Follow(const ui::PointerEvent& event) {
    if (IsCastStarted()) {
        _dragLastPosition = event.worldPoint + engine::Up;
    }
}

void DragSpell::StartCast() {
    FireCastBegin();
    SpawnViewIfNeeded();
    // Without a view the cast ends as soon as it began, so listeners that heard the beginning also
    // hear the end.
    if (!_view) {
        FireCastComplete();
        return;
    }
    _view->GetTransform().SetPosition(_dragLastPosition);
    _view->Show();
    // Made on the first cast that has a view, then kept for later ones.
    if (!_spellStateMachine) {
        _spellStateMachine = CreateStateMachine();
    }
    // A repeated cast may still be in the drag state of the last; it is left here and entered again by the
    // press that started this one.
    _spellStateMachine->StartMachine();
    _spellStateMachine->ChangeState(_idleStateType);
}

void DragSpell::SpawnViewIfNeeded() {
    if (_view) {
        return;
    }
    _view = TakeView(_dragLastPosition).Cast<DragSpellView>();
    if (_view) {
        InitializeView(_view);
    }
}

void DragSpell::StopMachine() {
    if (_spellStateMachine) {
        _spellStateMachine->StopAndClearMachine();
    }
}

// Takes the view as an argument because `_view` is empty by then and may already hold the next
// one.
engine::Routine DragSpell::HideAndReturnToPullView(engine::Ref<DragSpellView> view) {
    co_await view->Hide();
    view->ReturnToPool();
}

}  // namespace legacy
