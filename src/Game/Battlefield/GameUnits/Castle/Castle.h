#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class CastleAnimations;
class CastleDamageAnimatorController;
class Health;

/// Makes the castle react to damage, to bonuses and to the end of the match.
class Castle final : public engine::Component {
public:
    void OnBonusApplied(bool isHealthBonus);

private:
    void WhenCreated() override;
    void OnHealthChanged(int current, int previous);

    engine::Ref<Health> health;
    engine::Ref<CastleDamageAnimatorController> castleDamageAnimatorController;
    engine::Ref<CastleAnimations> castleAnimations;

    ENGINE_FIELDS(Castle, health, castleDamageAnimatorController, castleAnimations)
};

}  // namespace battlefield
