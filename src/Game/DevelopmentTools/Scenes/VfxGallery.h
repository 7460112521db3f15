#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"

namespace battlefield {
class Castle;
class DamageColorMeshAnimator;
class EffectsViewContainer;
class EffectVFXViewInstance;
class Health;
}  // namespace battlefield

namespace ui {
class Text;
}

namespace devtools {

/// Shows one visual of a match under its name. A stand with a figure wears it, and takes a hit.
class VfxStand final : public engine::Component {
public:
    void Play();

private:
    void LateUpdate() override;
    void HitFigure();

    battlefield::VfxEffectVariant variant{};
    engine::Ref<ui::Text> label;
    engine::OptionalRef<battlefield::EffectsViewContainer> figure;
    engine::OptionalRef<battlefield::Health> health;
    engine::OptionalRef<battlefield::DamageColorMeshAnimator> flash;
    engine::Ref<battlefield::EffectVFXViewInstance> _worn;

    ENGINE_FIELDS(VfxStand, variant, label, figure, health, flash)
};

/// Plays the stands below it, and hurts or heals the castle.
class VfxGallery final : public engine::Component {
public:
    void Play();
    void HurtCastle();
    void HealCastle();

private:
    void FirstUpdate() override;

    engine::Ref<battlefield::Health> castleHealth;
    engine::Ref<battlefield::Castle> castle;

    ENGINE_FIELDS(VfxGallery, castleHealth, castle)
};

}  // namespace devtools
