#pragma once

#include <vector>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Battlefield/Effects/EnemyEffectsContainer.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"

namespace casting {

/// Announces each `T` that starts or stops touching a volume of this object, once for every contact.
template <class T>
class AbstractDetectCollider : public engine::Component, public engine::IContactListener {
public:
    engine::Event<engine::Ref<T>> componentEntered;
    engine::Event<engine::Ref<T>> componentExited;

protected:
    virtual void OnNewEnter(engine::Ref<T> unit) { componentEntered.Raise(unit); }
    virtual void OnNewExit(engine::Ref<T> unit) { componentExited.Raise(unit); }

private:
    void OnContactBegin(engine::Ref<engine::Collider> other) final {
        if (const engine::Ref<T> unit = other->Owner().Get<T>()) {
            OnNewEnter(unit);
        }
    }

    void OnContactEnd(engine::Ref<engine::Collider> other) final {
        if (const engine::Ref<T> unit = other->Owner().Get<T>()) {
            OnNewExit(unit);
        }
    }
};

/// Keeps the units that are inside, and announces only the changes of that set.
template <class T>
class DetectColliderWithList : public AbstractDetectCollider<T> {
public:
    /// In order of entry. A unit that is switched off inside stays listed until the owner empties the list.
    std::vector<engine::Ref<T>> AffectedObjects;

private:
    void OnNewEnter(engine::Ref<T> unit) final {
        if (!engine::Contains(AffectedObjects, unit)) {
            AffectedObjects.push_back(unit);
            AbstractDetectCollider<T>::OnNewEnter(unit);
        }
    }

    void OnNewExit(engine::Ref<T> unit) final {
        if (engine::RemoveFirst(AffectedObjects, unit)) {
            AbstractDetectCollider<T>::OnNewExit(unit);
        }
    }
};

class EnemyDetectCollider final : public AbstractDetectCollider<battlefield::Enemy> {};
class EffectsContainerDetectCollider final : public AbstractDetectCollider<battlefield::EffectsContainer> {};
class PushingObjectDetectCollider final : public AbstractDetectCollider<battlefield::AbstractPushingObject> {
};

class BeamCollider final : public DetectColliderWithList<battlefield::EffectsContainer> {};
class SpikyLogCollider final : public DetectColliderWithList<battlefield::EnemyEffectsContainer> {};
class KatanaCollider final : public DetectColliderWithList<battlefield::EffectsContainer> {};

}  // namespace casting
