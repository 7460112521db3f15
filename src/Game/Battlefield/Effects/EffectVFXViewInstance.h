#pragma once

#include <vector>

#include "Game/Battlefield/Effects/VfxEffectBase.h"

namespace battlefield {

class EffectsViewContainer;

/// One part of an effect's visual.
class EffectVFXElement : public engine::Component {
public:
    virtual void StartView(engine::Ref<EffectsViewContainer> container) = 0;
    virtual void StopView() = 0;
    /// Leaves no trace, at once.
    virtual void ForceClear() = 0;
};

/// The pooled visual of a status effect, which starts and stops it. It also serves as a one-shot: take it,
/// place it and call `Stop`.
class EffectVFXViewInstance final : public VfxEffectBase {
public:
    void StartView(engine::Ref<EffectsViewContainer> container);
    /// Returns to the pool at once.
    void StopView(bool wasCleared);
    /// Returns to the pool after `delay`.
    void Stop() { Start(StopAfterDelay()); }

    const std::vector<engine::Ref<EffectVFXElement>>& VFXElements() const { return effectVFXElements; }

private:
    engine::Routine StopAfterDelay();

    float delay = 1;  // seconds of game time
    std::vector<engine::Ref<EffectVFXElement>> effectVFXElements;
    bool needSetParent = true;

    ENGINE_FIELDS(EffectVFXViewInstance, delay, effectVFXElements, needSetParent)
};

}  // namespace battlefield
