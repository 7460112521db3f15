#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class EnemyHolder;
class ExperienceController;

/// Pays the experience of every enemy that dies.
class KillExperience final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Ref<EnemyHolder> enemyHolder;
    engine::Ref<ExperienceController> experienceController;

    ENGINE_FIELDS(KillExperience, enemyHolder, experienceController)
};

}  // namespace battlefield
