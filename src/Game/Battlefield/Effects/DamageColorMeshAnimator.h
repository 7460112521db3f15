#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Renderer;
}

namespace battlefield {

class AccumulatingChangesAnimation;
class EffectsViewContainer;

/// Flashes a unit's figure when it is hit: by a renderer's `_DamageT01` where it has one, else by its colour.
class DamageColorMeshAnimator final : public engine::Component {
public:
    static constexpr std::string_view DamageT01 = "_DamageT01";

    /// Only the first call counts.
    void Initialize(const std::vector<engine::Ref<engine::Renderer>>& meshes);
    void StartDamageAnimation();

private:
    void FirstUpdate() override;
    void WhenDisabled() override;
    void UpdateView(float progress);

    float changeAnimationDuration = 0.2f;
    engine::Color colorTo;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool initOnStart = true;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Color>> _initialColor;
    std::vector<engine::Ref<engine::Renderer>> _renderersWithLerpProperty;
    std::shared_ptr<AccumulatingChangesAnimation> _healthAnimation;

    ENGINE_FIELDS(DamageColorMeshAnimator, changeAnimationDuration, colorTo, renderers, initOnStart)
};

/// Has a unit's hit flash use the same renderers as its effects.
class DamageAnimatorInitFromEffectsContainer final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Ref<DamageColorMeshAnimator> damageColorMeshAnimator;
    engine::Ref<EffectsViewContainer> effectsViewContainer;

    ENGINE_FIELDS(DamageAnimatorInitFromEffectsContainer, damageColorMeshAnimator, effectsViewContainer)
};

}  // namespace battlefield
