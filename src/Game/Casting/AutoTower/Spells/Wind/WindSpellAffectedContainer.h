#pragma once

#include <vector>

#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"

namespace casting {

/// The pushable units inside the wind's cone. One that is switched off leaves the set at once.
class WindSpellAffectedContainer final : public engine::Component {
public:
    using Unit = engine::Ref<battlefield::AbstractPushingObject>;

    const std::vector<Unit>& AffectedObjects() const { return _affectedObjects; }

    /// The cone's own events. A listener that subscribes after this is enabled finds the set up to date.
    engine::Event<Unit>& AffectedObjectsEntered() const { return detectCollider->componentEntered; }
    engine::Event<Unit>& AffectedObjectsExited() const { return detectCollider->componentExited; }

    /// Announces no exits.
    void Clear();

private:
    void WhenEnabled() override;
    void OnObjectEnter(Unit unit);
    void OnObjectExit(Unit unit);
    void OnDisabled(Unit unit) { OnObjectExit(unit); }

    engine::Ref<PushingObjectDetectCollider> detectCollider;
    std::vector<Unit> _affectedObjects;

    ENGINE_FIELDS(WindSpellAffectedContainer, detectCollider)
};

}  // namespace casting
