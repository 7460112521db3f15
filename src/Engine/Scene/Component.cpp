/*
 * Moves components through creation, enabling, disabling and destruction and calls the matching
 * hooks. UpdateLiveness is the one place that switches a component on or off: it compares the
 * wanted state with the current one, and on a change adjusts the world's update lists and runs the
 * hook. SetEnabled and RunPendingHooks both go through it.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/World.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    _whileEnabled.Expire();
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    UpdateLiveness();
}

RoutineHandle Component::Start(Routine routine) {
    if (!_owner || !_owner->IsActive() || _isRemoved) {
        Log::Error("A routine cannot start on the inactive " + QualifiedTypeName(typeid(*this)) + " of '" +
                   (_owner ? _owner->Path() : "a destroyed object") + "'.");
        return {};
    }
    return _routines.Start(std::move(routine));
}

void Component::RemoveComponent() {
    Single<World>().RemoveLater(*this);
}

const Watch& Component::EnabledWatch() {
    // Makes a new watch if there is none or the last has expired; a destroyed component gets no
    // new one.
    if (!_whileEnabled.Get() && !IsDestroyed()) {
        _whileEnabled = Watch(this);
    }
    return _whileEnabled;
}

void Component::Update() {
    // This default body takes the component off the list for good, so an override that wants
    // further updates must not call it.
    Single<World>()._updates.RemoveForGood(*this);
}

void Component::LateUpdate() {
    Single<World>()._lateUpdates.RemoveForGood(*this);
}

void Component::RestUpdate() {
    SetResting(false, true);
}

void Component::WakeUpdate() {
    SetResting(false, false);
}

void Component::RestLateUpdate() {
    SetResting(true, true);
}

void Component::WakeLateUpdate() {
    SetResting(true, false);
}

void Component::SetResting(bool isLate, bool isResting) {
    // Only a listed component has a world to ask.
    if ((isLate ? _lateUpdateSlot : _updateSlot) >= 0) {
        World& world = Single<World>();
        UpdateList<>& list = isLate ? world._lateUpdates : world._updates;
        if (isResting) {
            list.Rest(*this);
        } else {
            list.Wake(*this);
        }
    }
}

// Works in two passes, so the creation hooks due in the span have run before the second pass
// enables anything.
void Component::RunPendingHooks(std::span<const std::shared_ptr<Component>> components) {
    for (const auto& component : components) {
        const SceneObject& owner = component->Owner();
        if (component->_life == Life::New && owner.IsActive() && !owner.IsDoomed()) {
            // Set before the hook, so a nested call doesn't create the component twice.
            component->_life = Life::Created;
            component->RunHook(&Component::WhenCreated);
        }
    }
    for (const auto& component : components) {
        component->UpdateLiveness();
    }
}

void Component::UpdateLiveness() {
    const bool live = _life == Life::Created && enabled && !_isRemoved && _owner->IsActive();
    // A doomed owner stops a component from going live, but one that is live can still be switched
    // off.
    if (live == _isLive || (live && _owner->IsDoomed())) {
        return;
    }
    // Stored before the hooks, so a hook that changes the state again starts from the right one.
    _isLive = live;
    if (live) {
        Single<World>().BeginUpdates(*this);
        RunHook(&Component::WhenEnabled);
    } else {
        Single<World>().EndUpdates(*this);
        // The watch ends before the hook runs, so a watch asked for inside the hook is a new one.
        _whileEnabled.Expire();
        RunHook(&Component::WhenDisabled);
    }
}

void Component::RunHook(void (Component::*hook)()) {
    Guarded([&] { (this->*hook)(); });
}

void Component::RunDestroyedHook() {
    // Only a component whose creation hook was started gets the destruction hook, and a second
    // call finds Destroyed and skips it.
    if (std::exchange(_life, Life::Destroyed) == Life::Created) {
        RunHook(&Component::WhenDestroyed);
    }
    _whileEnabled.Expire();
}

}  // namespace engine
