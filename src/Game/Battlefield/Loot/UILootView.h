#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/Loot/LootView.h"

namespace battlefield {

/// The timing of dropped loot, in game seconds and interface units.
class LootViewConfig final : public engine::Asset {
public:
    float jumpAnimationDuration = 1;
    float moveToCounterAnimationDuration = 1;
    int numJumps = 2;
    int jumpPower = 50;      // the height of the first bounce
    int jumpX = 50;          // the drift to one side
    float delayHide = 0.3f;  // the rest between the landing and the flight

    ENGINE_FIELDS(LootViewConfig, jumpAnimationDuration, moveToCounterAnimationDuration, numJumps, jumpPower,
                  jumpX, delayHide)
};

/// Loot that bounces on the interface, flies to its counter and is collected there.
class UILootView final : public LootView {
public:
    void Animate() override;
    void SetPosition(engine::Vec3 position) override;

    /// Leaves the loot uncounted.
    void KillAnimation() { _sequence.Stop(); }

    /// Even hops through the world to `endValue`; `snapping` keeps to whole units.
    static engine::Tween Jump(engine::Ref<engine::Transform> target, engine::Vec3 endValue, float jumpPower,
                              int numJumps, float duration, engine::Ease easeType, bool snapping);

private:
    engine::Tween Landing() const;
    engine::Tween Flight() const;

    engine::Ref<engine::RectTransform> contentCenter;
    engine::Ref<LootViewConfig> config;
    engine::RoutineHandle _sequence;

    ENGINE_FIELDS(UILootView, contentCenter, config)
};

}  // namespace battlefield
