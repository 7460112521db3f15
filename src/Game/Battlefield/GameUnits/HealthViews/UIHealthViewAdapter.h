#pragma once

#include "Game/Battlefield/GameUnits/HealthViews/HealthBar.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"

namespace battlefield {

class UIHealthHolder;

/// An enemy's health view: it borrows a bar from the match's `UIHealthHolder` while it is shown.
class UIHealthViewAdapter final : public HealthView {
public:
    void Show() override;
    void Hide() override;
    void Setup(int maxHealth) override { _maxHealth = maxHealth; }
    void Refresh(int currentHealth, int previousHealth) override;

    float HeightOffset() const { return heightOffset; }
    HealthBarVariant Variant() const { return variant; }

private:
    void WhenDisabled() override { Hide(); }

    float heightOffset = 0;  // design pixels, on top of the holder's own offset
    bool forceDisableHpBar = false;
    HealthBarVariant variant = HealthBarVariant::EnemyHealth;
    engine::Ref<UIHealthHolder> _holder;
    engine::Ref<HealthBar> _healthBar;
    int _maxHealth = 0;

    ENGINE_FIELDS(UIHealthViewAdapter, heightOffset, forceDisableHpBar, variant)
};

}  // namespace battlefield
