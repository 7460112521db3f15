#pragma once

#include "Game/Legacy/Spells/Views/DragSpellView.h"

namespace casting {
class WindSpellAffectedContainer;
class WindVFX;
}  // namespace casting

namespace legacy {

/// The gust under the finger, and the units in its cone.
class WindSpellView final : public DragSpellView {
public:
    /// The cone's length, and its width at the far end.
    void Initialize(float distance, float width);
    void StartWindEmission();
    void PauseWindEmission();
    void Show() override { StartWindEmission(); }
    engine::Routine Hide() override;

    engine::Vec3 PushDirection() const { return pushDirection; }
    casting::WindSpellAffectedContainer& AffectedContainer() const { return *affectedContainer; }

private:
    void WhenSwitchedOff() override;

    engine::Vec3 pushDirection = engine::Forward;
    engine::Ref<casting::WindSpellAffectedContainer> affectedContainer;
    engine::Ref<casting::WindVFX> vfx;

    ENGINE_FIELDS(WindSpellView, pushDirection, affectedContainer, vfx)
};

}  // namespace legacy
