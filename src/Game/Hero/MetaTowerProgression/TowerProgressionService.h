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

/// Sells the tower's upgrades for gold. No match reads their levels, so the record is not part of the
/// player's data: this service loads and saves it.
class TowerProgressionService final : public engine::Component {
public:
    /// Nothing else may be called before this is true.
    bool IsLoaded() const { return _towerMetaProgress != nullptr; }
    int GetCurrentLevel(TowerProgressionParameterType type) const;
    /// Buys the next level, if there is one and the gold suffices.
    engine::RoutineHandle OnUpgradeParamButton(const TowerProgressionParameter& param) {
        return Start(UpgradeRoutine(param.paramType));
    }

private:
    void WhenCreated() override { Start(Load()); }
    engine::Routine Load();
    boot::TowerMetaProgressModel& TowerMetaProgress() const;
    engine::Routine UpgradeRoutine(TowerProgressionParameterType type);
    void AddLevel(TowerProgressionParameterType type);

    engine::Ref<rewards::ProgressService> progressService;
    engine::Ref<TowerProgressionDataHolder> towerProgressionData;
    std::shared_ptr<boot::TowerMetaProgressModel> _towerMetaProgress;

    ENGINE_FIELDS(TowerProgressionService, progressService, towerProgressionData)
};

}  // namespace hero
