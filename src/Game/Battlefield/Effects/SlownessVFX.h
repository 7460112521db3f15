#pragma once

#include <memory>

#include "Engine/Render/RenderParameters.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"

namespace battlefield {

/// Coats the unit's figure, with frost for one, by overlays whose value fades in and out.
class SlownessVFX final : public EffectVFXElement {
public:
    /// The name of the overlays that fade.
    static constexpr std::string_view Power = "_Power";

    void StartView(engine::Ref<EffectsViewContainer> container) override;
    void StopView() override;
    void ForceClear() override;

private:
    void WhenDisabled() override { ForceClear(); }
    engine::Routine Fade(float from, float to);
    engine::Routine FadeAway();

    std::vector<engine::FloatParameter> materialsToAddOnMesh;
    float fromValue = 1;
    float toValue = 0.5f;
    float changeDuration = 0.2f;
    float startDelay = 0;
    std::vector<std::shared_ptr<engine::FloatParameter>> _addedInstances;

    ENGINE_FIELDS(SlownessVFX, materialsToAddOnMesh, fromValue, toValue, changeDuration, startDelay)
};

}  // namespace battlefield
