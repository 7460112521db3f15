#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class CapsuleCollider;
class NavigationAgent;
}  // namespace engine

namespace battlefield {

/// Scales a unit's figure, collider and agent by the remote size setting.
class UnitSizer final : public engine::Component {
public:
    float GetSizeFactor() const;
    /// The same, but 1 in place of a factor that is refused; safe to divide by.
    float GetAppliedSizeFactor() const;
    /// A factor of 0 or less is logged and changes nothing.
    void UpdateSize();

private:
    void WhenCreated() override;
    void FirstUpdate() override { UpdateSize(); }

    void SetSize(float sizeFactor);

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::CapsuleCollider> contentCollider;
    engine::Ref<engine::NavigationAgent> agent;
    float customSizeFactor = 1;
    float _defaultScale = 1;
    float _defaultRadius = 0;
    float _defaultAgentRadius = 0;

    ENGINE_FIELDS(UnitSizer, content, contentCollider, agent, customSizeFactor)
};

}  // namespace battlefield
