/*
 * Lets a scene component stand for a battlefield point: it is registered while it exists, and
 * users reach its transform through a small interface.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorRegistry.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace tutorial {

class ISceneAnchor {
public:
    virtual ~ISceneAnchor() = default;

    virtual engine::Transform& GetTransform() const = 0;
    virtual SceneAnchorType GetAnchorType() const = 0;
};

using SceneAnchorService = AnchorRegistry<SceneAnchorType, ISceneAnchor>;

/// Marks a point of the battlefield for scenarios.
class SceneAnchor final : public engine::Component, public ISceneAnchor {
public:
    // The qualifier is needed: a plain GetTransform() would call this override again without end.
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    SceneAnchorType GetAnchorType() const override { return anchorType; }

private:
    void WhenCreated() override;
    // Also runs for an anchor left Undefined, which WhenCreated did not register.
    void WhenDestroyed() override { SceneAnchorService::Instance().Unregister(*this); }

    SceneAnchorType anchorType = SceneAnchorType::Undefined;

    ENGINE_FIELDS(SceneAnchor, anchorType)
};

}  // namespace tutorial
