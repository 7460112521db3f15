#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace battlefield {

class EffectsContainer;
class EffectVFXViewInstance;

/// Something that a spell does to a unit over time. Make one with `std::make_shared`, give it its views,
/// and hand it to the unit's `EffectsContainer`, which runs it until it has ended. All of it is game time.
class Effect : public engine::Object {
public:
    /// Binds the effect to a unit; false when the unit lacks what it acts on.
    bool TrySetUp(EffectsContainer& container);
    /// Throws unless the effect is set up. A running effect may be begun again.
    void Begin();

    /// Called once a frame by the container, for an effect made to act `EveryFrame`.
    virtual void Process() {}
    bool ActsEveryFrame() const { return _pace == Pace::EveryFrame; }
    bool IsEnded() const { return _isEnded; }
    /// Ends the effect early, and does nothing once it has ended. The container drops it in its next update.
    virtual void ForceEnd() = 0;

    void AddVFXView(engine::Ref<EffectVFXViewInstance> view) { _effectVFXViews.push_back(view); }
    const std::vector<engine::Ref<EffectVFXViewInstance>>& EffectVFXViews() const { return _effectVFXViews; }

    engine::Ref<EffectsContainer> GetContainer() const { return _affectedContainer; }

protected:
    /// Most effects act through routines of their own; the container runs `Process` only for the others.
    enum class Pace { OnItsOwn, EveryFrame };
    explicit Effect(Pace pace = Pace::OnItsOwn) : _pace(pace) {}

    /// Every end goes through here, so that the container knows that it has an effect to drop.
    void MarkEnded();
    /// For an effect that may run again once it has ended.
    void MarkRunning() { _isEnded = false; }

    virtual bool ActionTrySetUp(EffectsContainer& container) = 0;
    virtual void ActionBegin() = 0;

private:
    engine::Ref<EffectsContainer> _affectedContainer;
    std::vector<engine::Ref<EffectVFXViewInstance>> _effectVFXViews;
    Pace _pace;
    bool _isEnded = false;
    bool _isSet = false;
};

}  // namespace battlefield
