#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

namespace boot {
class TowerMetaProgressModel;
}  // namespace boot

namespace rewards {
class ProgressService;
}  // namespace rewards

namespace hero {

/// Sells the tower's upgrades for gold. The levels are the player's, in `GameDataService`.
class TowerProgressionService final : public engine::Component {
public:
    /// Nothing else may be called before this is true: the player data are loaded.
    bool IsLoaded() const;
    int GetCurrentLevel(TowerProgressionParameterType type) const;
    /// Buys the next level, if there is one and the gold suffices.
    engine::RoutineHandle OnUpgradeParamButton(const TowerProgressionParameter& param) {
        return Start(UpgradeRoutine(param.paramType));
    }

    boot::TowerMetaProgressModel& TowerMetaProgress() const;

private:
    engine::Routine UpgradeRoutine(TowerProgressionParameterType type);
    void AddLevel(TowerProgressionParameterType type);

    engine::Ref<rewards::ProgressService> progressService;
    engine::Ref<TowerProgressionDataHolder> towerProgressionData;

    ENGINE_FIELDS(TowerProgressionService, progressService, towerProgressionData)
};

}  // namespace hero
