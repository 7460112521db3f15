#pragma once

#include <vector>

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/Timer.h"

namespace battlefield {
class Enemy;
}  // namespace battlefield

namespace devtools {

/// A zone that hurts the enemies inside its collider once in each second of game time.
class AutoDamage final : public engine::Component, public engine::IContactListener {
public:
    void OnContactBegin(engine::Ref<engine::Collider> other) override;
    void OnContactEnd(engine::Ref<engine::Collider> other) override;

private:
    void WhenCreated() override { _timer.OnTick.Subscribe(this, &AutoDamage::OnTick); }
    void FirstUpdate() override { _timer.Restart(); }
    void Update() override { _timer.Update(); }
    void OnTick();

    int damagePerSecond = 0;
    common::Timer _timer{1};
    std::vector<engine::Ref<battlefield::Enemy>> _targets;

    ENGINE_FIELDS(AutoDamage, damagePerSecond)
};

}  // namespace devtools
