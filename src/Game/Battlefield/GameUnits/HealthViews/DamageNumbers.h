#pragma once

#include "Engine/Core/Color.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace engine {
class TimelinePlayer;
}

namespace ui {
class Text;
}

namespace battlefield {

/// A number that floats up from a hit and returns to its pool.
class DamageNumber final : public common::PoolObject {
public:
    void Show(int damage, engine::Color color);

private:
    void Update() override;

    engine::Ref<ui::Text> label;
    engine::Ref<engine::TimelinePlayer> timeline;

    ENGINE_FIELDS(DamageNumber, label, timeline)
};

/// Shows what each hit takes from an enemy.
class DamageNumbers final : public engine::Component {
public:
    /// `place` is from the middle of the canvas.
    void Show(engine::Vec2 place, int damage, int maxHealth);

private:
    void WhenCreated() override;

    engine::Template<DamageNumber> number;
    engine::Ref<engine::SceneObject> container;
    int maxCount = 30;  // at a time; further hits go without, so that a crowd stays readable
    engine::Vec2 scatter{36, 14};
    float heavyShare = 0.5f;  // of the maximum health, from which a hit shows in `heavyColor`
    engine::Color heavyColor{1, 0.85f, 0.25f, 1};
    std::unique_ptr<common::ObjectsPool> _pool;

    ENGINE_FIELDS(DamageNumbers, number, container, maxCount, scatter, heavyShare, heavyColor)
};

}  // namespace battlefield
