#pragma once

#include "Engine/Core/Enum.h"
#include "Game/Common/Pools/PoolObject.h"

namespace ui {
class Slider;
}

namespace battlefield {

enum class HealthBarVariant { EnemyHealth = 0, BossHealth = 1 };
ENGINE_ENUM(HealthBarVariant, EnemyHealth, BossHealth)

/// The pooled bar over an enemy. Recent damage shows as a second bar that drains after it.
class HealthBar final : public common::PoolObject {
public:
    /// Full, hidden and off the screen.
    void Setup(int maxHealth);
    void Refresh(int currentHealth);

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    /// From the middle of the canvas.
    void SetPosition(engine::Vec2 position) { contentCenter->SetAnchoredPosition(position); }

    /// Shows a full bar, unless it is of the kind that waits for damage.
    void ShowIfNeed();
    /// Also returns it to its pool.
    void Hide();

    HealthBarVariant Variant() const { return variant; }

private:
    engine::Routine DrainTrail();

    engine::Ref<engine::SceneObject> contentParent;
    engine::Ref<ui::Slider> currentHealthSlider;
    engine::Ref<ui::Slider> previousHealthSlider;
    float damageDelay = 0.3f;
    float durationFullDamageAnimation = 1;  // seconds that the trail would take from full to empty
    HealthBarVariant variant = HealthBarVariant::EnemyHealth;
    bool _isVisible = false;
    engine::RoutineHandle _draining;
    // What following the unit reads every frame, side by side.
    engine::Ref<engine::RectTransform> contentCenter;
    bool hideOnMaxHealth = false;
    int _maxHealth = 0;
    int _currentHealth = 0;

    ENGINE_FIELDS(HealthBar, contentParent, contentCenter, currentHealthSlider, previousHealthSlider,
                  damageDelay, durationFullDamageAnimation, hideOnMaxHealth, variant)
};

}  // namespace battlefield
