#pragma once

#include <span>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/RoutineGroup.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

/// A piece of behaviour on a scene object. Override the hooks you need; an error in one is logged and the
/// others still run. None runs on an object that has never been active. Constructors only set values.
class Component : public Object {
public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// These throw once the object is destroyed.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _transform ? *_transform : Owner().GetTransform(); }
    RectTransform& GetRect() const { return Owner().GetRect(); }

    /// The component's own switch. Switching it off leaves its routines running.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// True from `WhenEnabled` to `WhenDisabled`: switched on, on an active object.
    bool IsLive() const { return _isLive; }

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed.
    /// On an inactive object this logs an error and runs nothing.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    /// Destroys this component alone at the end of the frame. For the whole object, use `Owner().Destroy()`.
    void RemoveComponent();

    /// Reads null once the component is disabled; see `Event::SubscribeWhileEnabled`.
    const Watch& EnabledWatch();

protected:
    /// Once, when the object is first active, even if this component is switched off. Links are wired by now.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first `Update`, after every `WhenCreated` of the scene.
    virtual void FirstUpdate() {}
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}
    virtual void WhenFocusChanged(bool /*hasFocus*/) {}
    virtual void WhenQuitting() {}

    virtual void WhenParentChanged() {}
    /// A child was added, removed, moved among its siblings, switched on or off, or resized.
    virtual void WhenChildrenChanged() {}
    /// A component was added to the active object, or taken off it.
    virtual void WhenComponentsChanged() {}
    /// The size or the pivot of the object's rectangle changed.
    virtual void WhenRectChanged() {}
    /// After `Transform::WatchMoves`: the first change of the world pose since it was last read.
    /// Only make a note here.
    virtual void WhenMoved() {}

    /// For a component whose `Update` or `LateUpdate` has nothing to do for a while: the world skips that
    /// hook, without reading the component, until it wakes. It keeps its place in the order, and enabling
    /// wakes it.
    void RestUpdate();
    void WakeUpdate();
    void RestLateUpdate();
    void WakeLateUpdate();

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    enum class Life { New, Created, Destroyed };

    // Private so that no override calls them: these defaults take the component off the list.
    virtual void Update();
    virtual void LateUpdate();

    /// Brings the components in line with their objects: all "created" hooks first, then the switches.
    static void RunPendingHooks(std::span<const std::shared_ptr<Component>> components);
    void SetResting(bool isLate, bool isResting);
    void UpdateLiveness();
    void RunHook(void (Component::*hook)());
    void RunDestroyedHook();

    bool enabled = true;
    Ref<SceneObject> _owner;
    // The owner's, spared the walk through `_owner` on every call. Set only while `_owner` is, and cleared
    // with it, so that the end of either still makes `GetTransform` throw.
    Transform* _transform = nullptr;
    RoutineGroup _routines;
    Watch _whileEnabled;
    Life _life = Life::New;
    bool _isLive = false;
    bool _isRemoved = false;
    bool _hadFirstUpdate = false;
    int _updateSlot = -1;  // these two belong to the world's update lists
    int _lateUpdateSlot = -1;

    ENGINE_FIELDS(Component, enabled)
};

}  // namespace engine
