#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerEvent.h"

namespace battlefield {

class Enemy;

/// Makes a tap on the collider of its object choose the enemy as the hand target.
class EnemyClickCatcher final : public engine::Component, public ui::IPointerHandler {
public:
    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    engine::Ref<Enemy> enemy;

    ENGINE_FIELDS(EnemyClickCatcher, enemy)
};

}  // namespace battlefield
